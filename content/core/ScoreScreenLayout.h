#pragma once
// The score screen of both games, built under the game screen's canvas around the game's score
// screen component (core::RoundScoreScreen): "ScoreScreen" with its content "Objects" (a dimmed
// backdrop that keeps touches from the track), a framed "Board" with "ScorePercent", the praise
// "<award>Label" and three awards "<award>1".."<award>3" that pop in, the character "Tobbu"
// giving a thumbs-up ("ThumbsUpTrigger"), and the "ContinueButton". The content starts hidden.
//
//   auto& screen = content::BuildRoundScoreScreen<letters::ScoreScreen>(engine, canvas, look);

#include "core/RoundScoreScreen.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>
#include <string_view>

namespace content {

// What tells one game's score screen from the other's.
struct ScoreScreenLook {
    std::string_view award;  // "Medal", "Star": the awards' and the praise label's names
    const engine::Sprite* awardSprite = nullptr;
    std::shared_ptr<const engine::AnimatorController> awardAnimation;  // pops an award in when shown
    engine::Color backdrop;
    const engine::Sprite* continueSprite = nullptr;
    std::function<void(engine::GameObject& award)> dressAward;  // what else an award carries
};

// The character on a score screen: idle, and a thumbs-up on "ThumbsUpTrigger".
std::shared_ptr<const engine::AnimatorController> ThumbsUpController();

core::RoundScoreScreen& BuildRoundScoreScreen(engine::Engine& engine, engine::GameObject& canvas,
                                              const ScoreScreenLook& look,
                                              core::RoundScoreScreen& (*addScreen)(engine::GameObject& root));

template <class Screen>
Screen& BuildRoundScoreScreen(engine::Engine& engine, engine::GameObject& canvas, const ScoreScreenLook& look) {
    return static_cast<Screen&>(BuildRoundScoreScreen(
        engine, canvas, look, [](engine::GameObject& root) -> core::RoundScoreScreen& { return root.AddComponent<Screen>(); }));
}

}  // namespace content
