/*
 * Wires the main menu to its gates, to the music state and to the intro screen. Awake fills
 * references left empty; Start then sets labels and buttons and hands each gate the action to run
 * on success. Play goes through a coroutine whose id, handOver_, doubles as the lock against a
 * second start. Nearly every reference is tested before use, so a screen without some of the parts
 * still works.
 */
#include "parents/menus/MainMenu.h"

#include "core/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/platform/Links.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "numbers/IntroScreen.h"
#include "numbers/NumberloopGameManager.h"
#include "parents/menus/LanguageMenu.h"
#include "services/ads/MoreGamesScript.h"
#include "ui/AddressNotice.h"
#include "ui/gate/ParentalCalculator.h"

namespace parents {
void MainMenu::Awake() {
    if (!_mainMenuObjects) _mainMenuObjects = gameObject().child(0);
    if (!_introScreen) _introScreen = engine().FindObjectOfType<numbers::IntroScreen>(true);
    if (!_startButtonAudioSource) _startButtonAudioSource = gameObject().GetComponentInChildren<engine::AudioSource>(true);
}

void MainMenu::Start() {
    auto* audio = numbers::NumberloopGameManager::InstanceAudio();
    // Without a sound service the music counts as not muted, so the mute button is the one that
    // shows.
    ShowMusicButtons(audio && audio->BGMMuted());
    if (audio) audio->ChangeBGM("bgmusic", true);
    const auto& localization = engine().localization();
    if (_parentsButtonLabel) _parentsButtonLabel->text = localization.Get("PARENTS", "Numberloop");
    if (_moreGamesButtonLabel) _moreGamesButtonLabel->text = localization.Get("MORE_GAME_LABEL", "Numberloop");
    if (_fullTitle) _fullTitle->SetActive(true);
    if (_progressTrackerButton) _progressTrackerButton->SetActive(true);
    if (_moreGamesButton) _moreGamesButton->SetActive(false);

    // The gates keep these callbacks, so they capture a Ref instead of a bare this and test it
    // when they run; the menu may be gone by then. The menu's other references are also looked up
    // at that moment, not now.
    const engine::Ref<MainMenu> self(*this);
    if (_moreGamesButtonCalculator)
        _moreGamesButtonCalculator->SetSuccessMethod([self](bool) {
            if (self && self->_moreGamesScript) self->_moreGamesScript->ToMoreGames(true);
        });
    if (_flagButtonCalculator)
        _flagButtonCalculator->SetSuccessMethod([self](bool) {
            if (self && self->_languageMenu) self->_languageMenu->ChangeActiveState(true);
        });
    if (_parentsButtonCalculator)
        _parentsButtonCalculator->SetSuccessMethod([self](bool) {
            if (self) self->ToParentsScene(0);
        });
    if (_progressTrackerButtonCalculator)
        _progressTrackerButtonCalculator->SetSuccessMethod([self](bool) {
            if (self) self->ToProgressTrackerScene(0);
        });
}

void MainMenu::StartGame() {
    // One hand-over at a time: a second tap within the wait would open the intro twice.
    if (engine().IsRunning(handOver_)) return;
    handOver_ = StartCoroutine(ChangeToIntroAfterWait());
}

engine::Routine MainMenu::ChangeToIntroAfterWait() {
    if (_startButtonAudioSource) _startButtonAudioSource->Play();
    co_await engine::WaitForSeconds(kIntroDelay);
    if (_introScreen) _introScreen->ChangeActiveState(true);
    else engine::LogError("MainMenu: no intro screen to hand over to");
    ChangeActiveState(false);
    // Clears the id so that handingOver() turns false again; it tests only whether an id is set,
    // not whether the routine still runs.
    handOver_ = {};
}

void MainMenu::ToParentsScene(int) { engine().LoadScreen(3); }

void MainMenu::ToProgressTrackerScene(int) {
    auto* driver = numbers::NumberloopGameManager::Instance();
    // A missing driver gives an empty link too, so both cases end in the same warning and notice,
    // and no empty address is opened.
    const auto link = driver ? driver->GetProgressTrackerLink() : std::string();
    if (link.empty()) {
        engine::LogWarning("MainMenu: the progress page has no address (setting statisticsUrl)");
        ui::AddressNotice::Tell(engine(), "statisticsUrl");
        return;
    }
    engine().links().Open(link);
}

void MainMenu::ToggleMusic() {
    auto* audio = numbers::NumberloopGameManager::InstanceAudio();
    if (!audio) return;
    const bool muted = audio->BGMMuted();
    audio->MuteBGM(!muted);
    // muted holds the state before the switch, so its opposite is the new one: music playing gives
    // muted = false, MuteBGM(true) and then ShowMusicButtons(true), which shows the unmute button.
    ShowMusicButtons(!muted);
}

void MainMenu::ShowMusicButtons(bool muted) {
    if (_muteMusicButton) _muteMusicButton->gameObject().SetActive(!muted);
    if (_unmuteMusicButton) _unmuteMusicButton->gameObject().SetActive(muted);
}

void MainMenu::ChangeActiveState(bool activate) {
    if (_mainMenuObjects) _mainMenuObjects->SetActive(activate);
}

}  // namespace parents
