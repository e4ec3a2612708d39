#pragma once
// The end-of-round screen of both games, set up by its game's style (letters::ScoreScreen with
// medals, numbers::NumberloopScoreScreen with stars).
//
//   driver's round end     -> ChangeActiveState(true): "scoreBgMusic", the percentage, praise,
//                             0-3 awards 0.5 s apart, thumbs-up; a per-round style resets the
//                             driver's round score (RoundDriver::ResetRoundScore)
//   continue button        -> OnContinueButtonPressed -> the style's driver: StartNextRound
//   RoundDriver::StartNextRound -> ChangeActiveState(false): the style's game music, awards hidden
//
// Percentage p = (points - mistakes) * 100 / points, truncated, clamped to 0..100 (0 without
// points): 0-50 praise key 0, no award; 51-75 key 1, one; 76-89 key 2, two; 90-100 key 3, three.
// It is worked out in 64 bits: with 32-bit counters (points - mistakes) * 100 cannot overflow
// there, and wherever 32 bits do not overflow the quotient is the same.
// The component sits on an object that stays active, so its award routine can run while it
// shows and hides its content (objects), which is hidden when the component wakes.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

#include <array>
#include <string_view>
#include <vector>

namespace core {

class RoundDriver;

struct ScoreScreenStyle {
    RoundDriver* (*driver)();                // the game's driver (made when none is alive)
    std::string_view textSection;            // the localisation section of the praise
    std::array<const char*, 4> praiseKeys;   // for no award, one, two and three awards
    std::string_view gameMusic;              // played again when the screen hides
    bool perRound;                           // the driver's round score is reset once shown
};

class RoundScoreScreen : public engine::Component {
public:
    explicit RoundScoreScreen(const ScoreScreenStyle& style) : style_(style) {}

    // --- Layout configuration
    std::vector<engine::Ref<engine::GameObject>> awards;  // in order of appearance, hidden at rest
    engine::Ref<engine::Text> awardLabel;                 // the praise
    engine::Ref<engine::Text> scorePercent;
    engine::Ref<engine::Animator> tobbuAnimator;
    engine::Ref<engine::GameObject> objects;  // the screen's content; else its first child

    struct Rating {
        int percent;
        const char* praiseKey;
        int awards;
    };
    static Rating Rate(const ScoreScreenStyle& style, int roundScore, int mistakeCount);

    void ChangeActiveState(bool activate);
    void OnContinueButtonPressed();

    void Awake() override;

private:
    void Show();
    void Hide();
    engine::Routine ShowAwards(int count);

    const ScoreScreenStyle& style_;
    engine::RoutineId awardRoutine_{};
};

}  // namespace core
