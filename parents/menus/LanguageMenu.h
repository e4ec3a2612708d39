#pragma once
// The main menu's language menu: a panel of language buttons behind the flag button's gate.
// A choice plays the button sound, switches texts and voice to the language, relabels the
// menu's parents and more-games buttons and the intro screen, and closes the panel.
//
//   language button -> ChangeLanguage(code): playAudio, SetLanguage, OnLanguageChanged,
//                      ChangeActiveState(false)

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace numbers {
class IntroScreen;
}

namespace parents {

class LanguageMenu : public engine::Component {
public:
    engine::Ref<numbers::IntroScreen> _introScreen;          // may be absent
    engine::Ref<engine::AudioSource> _languageMenuAudio;     // else the player of the object "MainMenu"
    const engine::AudioClip* _buttonAudio = nullptr;          // else the sound effect "buttonTap"
    engine::Ref<engine::Text> _parentsButtonLabel;
    engine::Ref<engine::Text> _moreGamesButtonLabel;

    void ChangeLanguageToEN() { ChangeLanguage("EN"); }
    void ChangeLanguageToFI() { ChangeLanguage("FI"); }
    void ChangeLanguage(std::string language);
    void ChangeActiveState(bool activate) { gameObject().SetActive(activate); }
    void OnLanguageChanged();
    void playAudio();

    void Awake() override;
};

}  // namespace parents
