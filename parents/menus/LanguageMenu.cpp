/*
 * Carries a language choice through to sound, texts and voice. Awake fills only the audio
 * references that are still empty, and playAudio stays silent unless both the player and the clip
 * were found.
 */
#include "parents/menus/LanguageMenu.h"

#include "core/AudioManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "numbers/IntroScreen.h"
#include "numbers/NumberloopGameManager.h"

namespace parents {
void LanguageMenu::Awake() {
    if (!_languageMenuAudio)
        if (auto* menu = engine().Find("MainMenu")) _languageMenuAudio = menu->GetComponent<engine::AudioSource>();
    if (!_buttonAudio)
        if (auto* audio = numbers::NumberloopGameManager::InstanceAudio()) _buttonAudio = audio->GetSFX("buttonTap");
}

void LanguageMenu::ChangeLanguage(std::string language) {
    playAudio();
    // The switch has to come before OnLanguageChanged, which reads the label texts from the
    // localization at once; in the other order the labels would be filled from the old language.
    engine().localization().SetLanguage(std::move(language));
    OnLanguageChanged();
    ChangeActiveState(false);
}

void LanguageMenu::playAudio() {
    if (_languageMenuAudio && _buttonAudio) _languageMenuAudio->PlayOneShot(_buttonAudio, 1);
}

void LanguageMenu::OnLanguageChanged() {
    if (auto* audio = numbers::NumberloopGameManager::InstanceAudio()) audio->ChangeLanguage();
    if (_introScreen) _introScreen->FetchLocalizations();
    const auto& localization = engine().localization();
    if (_parentsButtonLabel) _parentsButtonLabel->text = localization.Get("PARENTS", "Numberloop");
    if (_moreGamesButtonLabel) _moreGamesButtonLabel->text = localization.Get("MORE_GAME_LABEL", "Numberloop");
}

}  // namespace parents
