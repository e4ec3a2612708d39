#pragma once
// The end-of-round panel of the numbers game.
//
//   NumberloopGameManager::EndRound        -> ChangeActiveState(true): score music, the game's
//                                             percentage so far, praise, 0-3 stars 0.5 s apart,
//                                             thumbs-up
//   continue button                        -> OnContinueButtonPressed -> StartNextRound
//   NumberloopGameManager::StartNextRound  -> ChangeActiveState(false): game music, stars hidden
//
// Percentage p = (points - mistakes) * 100 / points, truncated, clamped to 0..100 (0 without
// points), over the whole game: 0-50 "WAYTOGO" no star, 51-75 "CLEVER" 1, 76-89 "FANTASTIC" 2,
// 90-100 "AMAIZING" 3 (texts of the section "Numberloop").
// The component sits on an object that stays active, so its star routine runs while it shows
// and hides its content (objects).

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <string_view>
#include <vector>

namespace numbers {

class NumberloopScoreScreen : public engine::Component {
public:
    // --- Layout configuration
    std::vector<engine::Ref<engine::GameObject>> stars;  // in order of appearance, hidden at rest
    engine::Ref<engine::Text> starLabel;
    engine::Ref<engine::Text> scorePercent;
    engine::Ref<engine::Animator> tobbuAnimator;
    engine::Ref<engine::GameObject> objects;  // the panel; else the first child

    struct Result {
        int percent;
        const char* praiseKey;
        int stars;
    };
    static Result Rate(int roundScore, int mistakeCount);

    void ChangeActiveState(bool activate);
    void OnContinueButtonPressed();

    void Awake() override;
    bool Invoke(std::string_view operation) override;

private:
    void Show();
    void Hide();
    engine::Routine ShowStars(int count);

    engine::RoutineId starRoutine_{};
};

}  // namespace numbers
