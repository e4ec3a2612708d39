#pragma once
// The intro's play button: the first tap slides the three level buttons up by 350 units and the
// button itself down by as much (side by side, speed units per second, ending exactly 350 away
// however long the frames are), speaks the level prompt "chooselevel" and shows the text
// "INTRODUCTION_CONTENT". It acts once: the tap removes its own click handler.
// While the story plays the level buttons are hidden (the layout builds them hidden): the tap
// shows them as they slide in, and the used play button goes once it has slid away.

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace numbers {

class IntroScreenButton : public engine::Component {
public:
    static constexpr float kSlide = 350;

    // --- Layout configuration
    engine::Ref<engine::GameObject> easy;
    engine::Ref<engine::GameObject> med;
    engine::Ref<engine::GameObject> hard;
    engine::Ref<engine::Text> introText;
    engine::Ref<engine::AudioSource> audio;
    int speed = 400;  // set to 400 at start, whatever the layout says

    void OnClick();
    engine::Routine MoveUp(engine::Ref<engine::GameObject> rt);
    engine::Routine MoveDown(engine::Ref<engine::GameObject> rt);

    void Start() override;

private:
    engine::Routine Slide(engine::Ref<engine::GameObject> rt, float direction);
    engine::Routine SlideAway();
};

}  // namespace numbers
