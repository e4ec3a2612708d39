#pragma once
// An addition or subtraction of one-digit numbers, a + b = c or a - b = c, with one number
// missing and three number tiles below; the child drags the right tile onto the empty slot.
//
//   InitializeCalculationTask(plus, min, max, missingItemIndex)
//                         operands drawn from min..max-1 (a sum stays below 10, a difference
//                         above 0), the missing slot opened, three different tiles (1 to 9)
//                         with exactly one right; instruction "add_sub"
//   right drop            the slot fills and bounces; the tiles freeze; the voice reads the
//                         equation (number, "plus"/"minus", number, "equals", number); then
//                         "success" posted and OnCorrectAnswer
//   wrong drop            the tile waits over the slot with the marker, input blocked,
//                         "failure" posted, OnWrongAnswer; the marker's end calls Release()
//
// Ranges that hold no equation, or would give an operand without a spoken name (0), are moved
// to the nearest that do when the task is built, with one log line, and every draw picks from
// the numbers that fit, so none is repeated.

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "numbers/NumberloopBaseTask.h"
#include "numbers/tasks/VariableDrag.h"
#include "numbers/tasks/VariableDrop.h"

#include <array>
#include <string_view>
#include <vector>

namespace numbers {

class WrongChoiceLight;

class Calculation : public NumberloopBaseTask {
public:
    // --- Layout configuration
    engine::Ref<engine::GameObject> choiceVariables;  // its three children are the tiles
    engine::Ref<VariableDrop> firstVariable;
    engine::Ref<VariableDrop> secondVariable;
    engine::Ref<VariableDrop> thirdVariable;
    engine::Ref<engine::Image> operand;  // the sign between the first two numbers
    engine::Ref<WrongChoiceLight> wrongChoiceLight;

    bool plus = false;

    void InitializeCalculationTask(bool plusCalculation, int min, int max, int missingItemIndex);
    void InitializeTask(int mode) override;
    bool Initialize(std::string_view initializer, const TaskArguments& arguments) override;

    void OnWrongChoice(engine::Vec2 targetLocation);
    void OnCorrectChoice();
    void Release();

    // --- Read by tests and the autoplayer
    int variable1() const { return variable1_; }
    int variable2() const { return variable2_; }
    int variable3() const { return variable3_; }
    const std::array<int, 3>& choiceValues() const { return choiceValues_; }
    // The slot that takes a tile (missing item 1, 2 or 3).
    VariableDrop* emptySlot() const;
    std::vector<VariableDrag*> tiles() const;
    bool solved() const { return solved_; }

private:
    engine::Routine ReadAloud();

    std::array<int, 3> choiceValues_{};
    int variable1_ = 0;
    int variable2_ = 0;
    int variable3_ = 0;
    int missingItemIndex_ = 1;
    bool solved_ = false;
};

}  // namespace numbers
