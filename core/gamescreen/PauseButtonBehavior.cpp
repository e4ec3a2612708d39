/*
 * Finds the pause menu and a click sound for the button, then uses both on a press. Either may be
 * missing: the press then does just the other half.
 */
#include "core/gamescreen/PauseButtonBehavior.h"

#include "core/AudioManager.h"
#include "core/RoundDriver.h"
#include "core/gamescreen/PauseMenu.h"
#include "engine/scene/Engine.h"

namespace core {

void PauseButtonBehavior::Awake() {
    if (!pauseMenu)
        for (const auto& root : engine().roots()) {
            // The root's own name is compared before its descendants are searched. A "PauseScreen"
            // without a PauseMenu does not end the loop.
            auto* screen = root->name() == "PauseScreen" ? root.get() : root->FindDeep("PauseScreen");
            if (screen && (pauseMenu = screen->GetComponent<PauseMenu>())) break;
        }
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void PauseButtonBehavior::Start() {
    if (!audioSource || audioSource->clip()) return;
    auto* driver = core::RoundDriver::Current();
    if (auto* audio = driver ? driver->audioManager() : nullptr) audioSource->SetClip(audio->GetSFX("kaskuus"));
}

void PauseButtonBehavior::OnButtonPress() {
    if (audioSource) audioSource->Play();
    if (pauseMenu) pauseMenu->MakePauseMenuAppear();
}

}  // namespace core
