#pragma once
// The end-of-round screen of the letters game.
//
//   GameManager::EndRound          -> ChangeActiveState(true): score music, the round's
//                                     percentage, praise, 0-3 medals 0.5 s apart, thumbs-up,
//                                     round score reset
//   continue button                -> OnContinueButtonPressed -> GameManager::StartNextRound
//   GameManager::StartNextRound    -> ChangeActiveState(false): game music, medals hidden
//
// Percentage p = (points - mistakes) * 100 / points, truncated, clamped to 0..100 (0 without
// points): 0-50 "WAYTOGO" no medal, 51-75 "CLEVER" 1, 76-89 "FANTASTIC" 2, 90-100 "AMAZING" 3
// (texts of the section "Letterloop").
// The component sits on an object that stays active, so its medal routine can run while it
// shows and hides its content (objects).

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <string_view>
#include <vector>

namespace letters {

class ScoreScreen : public engine::Component {
public:
    // --- Layout configuration
    std::vector<engine::Ref<engine::GameObject>> medals;  // in order of appearance, hidden at rest
    engine::Ref<engine::Text> medalLabel;
    engine::Ref<engine::Text> scorePercent;
    engine::Ref<engine::Animator> tobbuAnimator;
    engine::Ref<engine::GameObject> objects;  // the screen's content; else its first child

    struct Result {
        int percent;
        const char* praiseKey;
        int medals;
    };
    static Result Rate(int roundScore, int mistakeCount);

    void ChangeActiveState(bool activate);
    void OnContinueButtonPressed();

    void Awake() override;
    bool Invoke(std::string_view operation) override;

private:
    void Show();
    void Hide();
    engine::Routine ShowMedals(int count);

    engine::RoutineId medalRoutine_{};
};

}  // namespace letters
