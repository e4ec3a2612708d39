/*
 * Keeps one launcher tile in line with the installed apps, the language and the parents' lock.
 * Start decides whether the tile is offered and, if so, begins a repeating check; each round
 * refreshes the buttons, and a change of the lock also repeats the language check and the label.
 * Derived tiles change only the answer of GameIsInstalled.
 */
#include "parents/launcher/buttonVisibility.h"

#include "core/GameData.h"
#include "engine/platform/AppBridge.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "parents/launcher/LauncherCatalogue.h"

namespace parents {

void buttonVisibility::Awake() {
    Instance = this;
    // The remembered lock state starts as unlocked, so on a locked screen the first round, 1 s
    // after start, sees a difference and does the full check; the round at about 1.2 s finds them
    // equal and refreshes only the buttons.
    _parentUnLocked = true;
}

void buttonVisibility::Start() {
    const bool offered = checkLocaleAvailability();
    gameObject().SetActive(offered);
    if (!offered) return;
    SetButtonVisibility();
    setGameLabel();
    StartCoroutine(CheckEveryInterval());
}

engine::Routine buttonVisibility::CheckEveryInterval() {
    co_await engine::WaitForSeconds(kFirstCheck);
    for (;;) {
        UpdateInterval();
        co_await engine::WaitForSeconds(kCheckInterval);
    }
}

void buttonVisibility::OnApplicationPause(bool paused) {
    // Skips the call that announces a pause, and tiles that are hidden.
    if (paused || !gameObject().activeInHierarchy()) return;
    SetButtonVisibility();
    setGameLabel();
}

void buttonVisibility::SetButtonVisibility() {
    _gameInstalled = GameIsInstalled();
    if (Play) Play->gameObject().SetActive(_gameInstalled);
    if (Install) Install->gameObject().SetActive(!_gameInstalled);
}

bool buttonVisibility::checkLocaleAvailability() const {
    return engine().localization().Get("AVAILABLE_" + gameId) == "YES";
}

void buttonVisibility::setGameLabel() {
    if (gameLabel) gameLabel->text = engine().localization().Get("LABEL_" + gameId);
}

bool buttonVisibility::GameIsInstalled() { return PackageHasIntent(gameId); }

bool buttonVisibility::PackageHasIntent(const std::string& id) {
    // Installed means that the device can start the package: "letterloop" with the default prefix
    // is looked up as "org.learnapp.letterloop". The prefix is read anew at each look-up.
    return engine().appBridge().GetLaunchIntentForPackage(PackagePrefix(engine().settings()) + id).has_value();
}

void buttonVisibility::UpdateInterval() {
    SetButtonVisibility();
    if (core::GameData::IsParentUnlocked() == _parentUnLocked) return;
    // Stored before the language check, so a tile that hides itself below has still recorded this
    // change.
    _parentUnLocked = core::GameData::IsParentUnlocked();
    const bool offered = checkLocaleAvailability();
    gameObject().SetActive(offered);
    if (!offered) return;
    SetButtonVisibility();
    setGameLabel();
}

}  // namespace parents
