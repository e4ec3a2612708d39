#pragma once
// The intro panel of the menu screen (screen 1): the character tells the starting story, the
// play button (IntroScreenButton) slides away while the three level buttons slide in, and a
// level button sets the numbers driver's difficulty and opens the game screen (screen 2).
//
//   menu's play button (0.75 s later) -> ChangeActiveState(true): story after 0.5 s, home button
//                                        placed for very wide screens, level buttons usable, shown
//   level buttons                     -> StartGameEasy / StartGameMedium / StartGameHard
//   home button                       -> BackToMainMenu: the menu's content shown, intro closed
//   language switch                   -> FetchLocalizations: texts (section "Numberloop") and
//                                        the story clip of the new language
//
// The menu's content is configured as mainMenuObjects (the menu component lives in parents/,
// which builds on this folder, so the intro holds the content it shows again, not the menu).

#include "core/Enums.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace numbers {

class IntroScreen : public engine::Component {
public:
    // --- Layout configuration
    engine::Ref<engine::GameObject> mainMenuObjects;  // the menu's content, shown by the home button
    engine::Ref<engine::GameObject> objects;          // else the first child
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> mediumButton;
    engine::Ref<engine::Image> mediumButtonImage;
    engine::Ref<engine::Button> hardButton;
    engine::Ref<engine::Image> hardButtonImage;
    engine::Ref<engine::Text> easyButtonLabel;
    engine::Ref<engine::Text> MediumButtonLabel;
    engine::Ref<engine::Text> HardButtonLabel;
    engine::Ref<engine::Text> introText;
    engine::Ref<engine::AudioSource> tobbuAudioSource;  // else the first player among the children

    void ChangeActiveState(bool activate);
    void FetchLocalizations();
    void StartGameEasy();
    void StartGameMedium();
    void StartGameHard();
    void BackToMainMenu();
    engine::Routine PlayAudioAfterDelay(float delay);
    void IntroScaler();

    void Awake() override;
    void Start() override;

private:
    void MakeLevelsUsable();
    void StartGame(quarn::enums::GameDifficulty difficulty);
};

}  // namespace numbers
