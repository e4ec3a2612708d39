/*
 * Plays a sound whenever the medal is enabled, fetching the "medal" effect from the current
 * driver's audio manager only if the source has no clip yet.
 */
#include "letters/Medal.h"

#include "core/AudioManager.h"
#include "core/RoundDriver.h"
#include "engine/scene/GameObject.h"

namespace letters {

void Medal::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void Medal::OnEnable() {
    if (!audioSource) return;
    if (!audioSource->clip())
        if (auto* driver = core::RoundDriver::Current(); driver && driver->audioManager())
            audioSource->SetClip(driver->audioManager()->GetSFX("medal"));
    audioSource->Play();
}

}  // namespace letters
