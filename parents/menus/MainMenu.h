#pragma once
// The numbers build's main menu (screen 1): play, the music switch and four grown-up buttons,
// each behind its own gate.
//
//   start          music buttons show the music state; "bgmusic" plays; labels localised;
//                  title and progress-tracker button shown, more-games button hidden;
//                  the gates get their actions: language menu, screen 3, progress web page,
//                  more-games page
//   play           StartGame(): the play sound, 0.75 s, the intro screen shown and the menu's
//                  content hidden (a second tap while it waits is ignored)
//   music          ToggleMusic(): mutes or unmutes; the other button shows
// The music state lives in the numbers driver's sound service, so it survives screen changes.

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"

#include <string_view>

namespace engine {
class Text;
}

namespace numbers {
class IntroScreen;
}

namespace services {
class MoreGamesScript;
}

namespace ui {
class ParentalCalculator;
}

namespace parents {

class LanguageMenu;

class MainMenu : public engine::Component {
public:
    static constexpr double kIntroDelay = 0.75;

    engine::Ref<engine::GameObject> _mainMenuObjects;  // else the first child
    engine::Ref<LanguageMenu> _languageMenu;
    engine::Ref<numbers::IntroScreen> _introScreen;    // else the one in the screen
    engine::Ref<services::MoreGamesScript> _moreGamesScript;
    engine::Ref<engine::Button> _muteMusicButton;
    engine::Ref<engine::Button> _unmuteMusicButton;
    engine::Ref<engine::AudioSource> _startButtonAudioSource;  // else the first player among the children
    engine::Ref<engine::Text> _parentsButtonLabel;
    engine::Ref<engine::Text> _moreGamesButtonLabel;
    engine::Ref<engine::GameObject> _fullTitle;
    engine::Ref<engine::GameObject> _moreGamesButton;
    engine::Ref<engine::GameObject> _progressTrackerButton;
    engine::Ref<ui::ParentalCalculator> _flagButtonCalculator;
    engine::Ref<ui::ParentalCalculator> _parentsButtonCalculator;
    engine::Ref<ui::ParentalCalculator> _moreGamesButtonCalculator;
    engine::Ref<ui::ParentalCalculator> _progressTrackerButtonCalculator;

    void StartGame();
    void ToParentsScene(int value);
    void ToProgressTrackerScene(int value);
    void ToggleMusic();
    void ChangeActiveState(bool activate);

    bool handingOver() const { return static_cast<bool>(handOver_); }

    void Awake() override;
    void Start() override;

private:
    engine::Routine ChangeToIntroAfterWait();
    void ShowMusicButtons(bool muted);

    engine::RoutineId handOver_;
};

}  // namespace parents
