#pragma once
// The numbers build's menu until its full main menu exists: the play button's StartGame waits
// 0.75 s, opens the intro screen and hides the menu's content (each tap starts its own wait).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string_view>

namespace numbers {

class IntroScreen;

class IntroHandOver : public engine::Component {
public:
    // --- Layout configuration
    engine::Ref<engine::GameObject> mainMenuObjects;
    engine::Ref<IntroScreen> introScreen;

    void StartGame();
    bool Invoke(std::string_view operation) override;

private:
    engine::Routine ChangeToIntroAfterWait();
};

}  // namespace numbers
