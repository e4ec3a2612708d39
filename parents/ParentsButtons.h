#pragma once
// The buttons of a parents' screen. On the letters game's screen exactly one of the two mode
// buttons shows, naming the mode the letters driver is in (ABC: letters by name, phonic: by
// sound), and none outside English and Finnish, the languages with phonic voice.
//
//   start               Letterloop: phonicMode <- GameManager; the matching button shown
//   PressPhonicButton   Letterloop: GameManager::TogglePhonicMode(), the other button shown
//   MainMenu            the game's menu screen (numbers: 1, letters: 0)

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
}

namespace parents {

class ParentsButtons : public engine::Component {
public:
    enum class gameEnum { Letterloop = 0, Numberloop = 1 };

    gameEnum game = gameEnum::Numberloop;
    engine::Ref<engine::Button> _abcModeButton;
    engine::Ref<engine::Button> _phonicModeButton;
    bool phonicMode = false;

    // Opens the link in the system browser (the calling button's configuration).
    void Open(const std::string& Url);
    // Opens the link a setting holds; with the setting empty the screen's AddressNotice names it.
    void OpenSetting(const std::string& key);
    void MainMenu();
    void PressPhonicButton();

    // The section of the game's texts: "Letterloop" or "Numberloop".
    static std::string_view SectionOf(gameEnum game);

    void Start() override;

private:
    void ShowModeButtons();
};

}  // namespace parents
