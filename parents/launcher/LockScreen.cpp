/*
 * Mirrors the parents' unlock flag in GameData onto the two buttons and the grown-up controls.
 * Awake and Lock write the flag before calling Show, which only reads it, so the screen matches at
 * once instead of at the next Update.
 */
#include "parents/launcher/LockScreen.h"

#include "core/GameData.h"
#include "engine/scene/GameObject.h"

namespace parents {

void LockScreen::Awake() {
    Instance = this;
    core::GameData::SetIsParentUnlocked(false);
    Show();
}

void LockScreen::Lock() {
    core::GameData::SetIsParentUnlocked(false);
    Show();
}

void LockScreen::Show() {
    const bool unlocked = core::GameData::IsParentUnlocked();
    if (lockButton) lockButton->gameObject().SetActive(unlocked);
    if (unlockButton) unlockButton->gameObject().SetActive(!unlocked);
    if (_parentsArea) {
        // Zero alpha only makes the controls invisible; the two settings below stop them from
        // taking input.
        _parentsArea->alpha = unlocked ? 1.0f : 0.0f;
        _parentsArea->interactable = unlocked;
        _parentsArea->blocksRaycasts = unlocked;
    }
}

}  // namespace parents
