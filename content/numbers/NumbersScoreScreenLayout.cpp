// The numbers score screen (NumbersScreens.h): the shared layout
// (content/core/ScoreScreenLayout.h) with stars that spin as they pop in.

#include "content/core/ScoreScreenLayout.h"
#include "content/letters/RoundEndSprites.h"
#include "content/numbers/NumbersScreens.h"
#include "content/numbers/NumbersSprites.h"
#include "numbers/NumberloopScoreScreen.h"

#include <memory>

namespace content {
namespace {

using engine::AnimatedProperty;

// Pops in whenever the star is shown.
std::shared_ptr<const engine::AnimatorController> StarController() {
    // The controller is built on the first call and kept in a function-local static, so later
    // calls return the same shared object. It is handed out as const because changing it would
    // change it for whoever else holds it.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Star";
        // One state that does not loop and has no transitions. The scale overshoots to 1.25 at
        // 0.25 s, and both curves finish at the clip's end, 0.4 s, with scale 1 and rotation 0, so
        // the star comes to rest upright at its natural size.
        c->states = {{"Pop",
                      {"StarPop", 0.4f, false,
                       {{AnimatedProperty::Scale, {{0, 0}, {0.25f, 1.25f}, {0.4f, 1}}},
                        {AnimatedProperty::Rotation, {{0, -40}, {0.4f, 0}}}},
                       {}},
                      1}};
        return c;
    }();
    return controller;
}

}  // namespace

numbers::NumberloopScoreScreen& BuildNumbersScoreScreen(engine::Engine& engine, engine::GameObject& canvas) {
    ScoreScreenLook look;
    look.award = "Star";
    look.awardSprite = NumbersUiSprite(engine, "Star");
    look.awardAnimation = StarController();
    look.backdrop = {0.1f, 0.3f, 0.35f, 0.85f};
    look.continueSprite = RoundEndSprite(engine, "Continue");
    return BuildRoundScoreScreen<numbers::NumberloopScoreScreen>(engine, canvas, look);
}

}  // namespace content
