/*
 * Shows the intro panel with its story voice and difficulty buttons, and starts the game at the
 * chosen level. Awake hides the panel and listens for language changes, and Start loads the first
 * texts and the story clip. ChangeActiveState opens and closes the panel, StartGame stores the
 * difficulty and changes the screen, and BackToMainMenu returns to the menu.
 */
#include "numbers/IntroScreen.h"

#include "core/AudioManager.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "numbers/NumberloopGameManager.h"

namespace numbers {

void IntroScreen::Awake() {
    // References left empty in the layout are filled from the object's children; the first child
    // is taken as the panel.
    if (!objects) objects = gameObject().child(0);
    if (!tobbuAudioSource) tobbuAudioSource = gameObject().GetComponentInChildren<engine::AudioSource>(true);
    if (objects) objects->SetActive(false);
    engine().localization().onLanguageChanged.AddListener(
        [this](const std::string&) {
            // The voices of the new language first, so the story clip is the new one.
            if (auto* driver = NumberloopGameManager::Instance(); driver && driver->audioManager())
                driver->audioManager()->ChangeLanguage();
            FetchLocalizations();
        },
        this);
}

void IntroScreen::Start() {
    // The listener from Awake reacts to later changes only, so the language already in use is
    // loaded here.
    FetchLocalizations();
    MakeLevelsUsable();
}

void IntroScreen::MakeLevelsUsable() {
    if (mediumButton) mediumButton->interactable = true;
    if (hardButton) hardButton->interactable = true;
    // White at full opacity leaves the button pictures untinted.
    if (mediumButtonImage) mediumButtonImage->color = {1, 1, 1, 1};
    if (hardButtonImage) hardButtonImage->color = {1, 1, 1, 1};
}

void IntroScreen::FetchLocalizations() {
    const auto& localization = engine().localization();
    if (introText) introText->text = localization.Get("INTRODUCTION_CONTENT_PLAY", "Numberloop");
    if (easyButtonLabel) easyButtonLabel->text = localization.Get("LEVEL1", "Numberloop");
    if (MediumButtonLabel) MediumButtonLabel->text = localization.Get("LEVEL2", "Numberloop");
    if (HardButtonLabel) HardButtonLabel->text = localization.Get("LEVEL3", "Numberloop");
    auto* driver = NumberloopGameManager::Instance();
    // The clip is only put in place here; playing it is left to ChangeActiveState.
    if (tobbuAudioSource && driver && driver->audioManager())
        tobbuAudioSource->SetClip(driver->audioManager()->GetLanguageDependantAudioClip("startingstory"));
}

void IntroScreen::ChangeActiveState(bool activate) {
    if (!activate) {
        if (tobbuAudioSource) tobbuAudioSource->Stop();
        if (objects) objects->SetActive(false);
        return;
    }
    // The wait runs on this component, because the panel itself is still hidden at this point.
    StartCoroutine(PlayAudioAfterDelay(0.5f));
    IntroScaler();
    MakeLevelsUsable();
    if (objects) objects->SetActive(true);
}

engine::Routine IntroScreen::PlayAudioAfterDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (tobbuAudioSource) tobbuAudioSource->Play();
}

void IntroScreen::IntroScaler() {
    const int width = engine().screenWidth();
    const int height = engine().screenHeight();
    // Only very wide screens are adjusted: 2340 x 1080 gives about 2.17 and passes, 1920 x 1080
    // gives about 1.78 and returns. The cast matters, since whole-number division would give 2 for
    // the first. The height check comes first to avoid dividing by zero.
    if (height <= 0 || static_cast<double>(width) / height < 2.15) return;
    // Inside the closed panel too: the scaler runs before the panel is shown.
    auto* home = objects ? objects->FindDeep("HomeButton") : nullptr;
    if (!home) home = engine().Find("HomeButton");
    if (!home) return;
    auto* canvas = engine().Find("IntroCanvas");
    const float canvasX = canvas ? canvas->transform().position().x : 0.0f;
    auto position = home->transform().position();
    // The button goes a twentieth of the width in from the left edge of a centred canvas: with
    // width 2340 and canvasX 1170, x is 1170 - 1170 + 117 = 117. It is worked out from the canvas
    // and not from the button's old place, so repeated openings do not shift it further.
    position.x = canvasX - static_cast<float>(width / 2) + static_cast<float>(width / 20);
    home->transform().SetPosition(position);
}

void IntroScreen::StartGame(quarn::enums::GameDifficulty difficulty) {
    // Asking for the driver creates it when it does not exist yet.
    if (auto* driver = NumberloopGameManager::Instance()) driver->SetGameDifficulty(difficulty);
    // The difficulty is stored before the screen changes, so the next screen can read it from the
    // driver.
    engine().LoadScreen(2);
}

void IntroScreen::StartGameEasy() { StartGame(quarn::enums::GameDifficulty::Easy); }
void IntroScreen::StartGameMedium() { StartGame(quarn::enums::GameDifficulty::Medium); }
void IntroScreen::StartGameHard() { StartGame(quarn::enums::GameDifficulty::Hard); }

void IntroScreen::BackToMainMenu() {
    if (mainMenuObjects) mainMenuObjects->SetActive(true);
    // Closing goes through ChangeActiveState, and not straight to the panel, so that the story
    // voice is stopped too.
    ChangeActiveState(false);
}

}  // namespace numbers
