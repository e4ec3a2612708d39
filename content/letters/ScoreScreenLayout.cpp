// The score screen of the letters game (see RoundEndScreens.h): the shared layout
// (content/core/ScoreScreenLayout.h) with medals that sound as they pop in.

#include "content/core/ScoreScreenLayout.h"
#include "content/letters/RoundEndScreens.h"
#include "content/letters/RoundEndSprites.h"
#include "engine/audio/AudioSource.h"
#include "letters/Medal.h"
#include "letters/ScoreScreen.h"

#include <memory>

namespace content {
namespace {

using engine::AnimatedProperty;

// Pops in whenever the medal is shown.
std::shared_ptr<const engine::AnimatorController> MedalController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Medal";
        c->states = {{"Pop",
                      {"MedalPop", 0.4f, false, {{AnimatedProperty::Scale, {{0, 0}, {0.25f, 1.25f}, {0.4f, 1}}}}, {}},
                      1}};
        return c;
    }();
    return controller;
}

}  // namespace

letters::ScoreScreen& BuildScoreScreen(engine::Engine& engine, engine::GameObject& canvas) {
    ScoreScreenLook look;
    look.award = "Medal";
    look.awardSprite = RoundEndSprite(engine, "Medal");
    look.awardAnimation = MedalController();
    look.backdrop = {0.1f, 0.2f, 0.4f, 0.85f};
    look.continueSprite = RoundEndSprite(engine, "Continue");
    look.dressAward = [](engine::GameObject& medal) {
        medal.AddComponent<engine::AudioSource>().playOnAwake = false;
        medal.AddComponent<letters::Medal>();
    };
    return BuildRoundScoreScreen<letters::ScoreScreen>(engine, canvas, look);
}

}  // namespace content
