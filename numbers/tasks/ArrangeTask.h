#pragma once
// Pieces dragged into a row of slots. Two forms, by the initialiser the round driver calls:
//
//   InitializeArrangeObjectsTask   four or five numbers (or pieces of growing size) go into a
//                                  row in order, small to big or big to small
//   InitializePatternTask          a row of six shapes, a three-shape unit twice, with one or
//                                  two gaps; the missing shapes come from three offered pieces
//
//   StartTask()            ghosts aligned; the pattern form first reveals its slots one by one
//                          (0.75 s each, the voice naming each filled shape, then 0.25 s) with
//                          the touch blocker up; then the instruction is spoken
//   piece dropped          ArrangeObjectSlot -> CorrectAnswerCheck() or OnWrongAnswer()
//   every slot filled      "success" posted, pieces' ghosts taken away, OnCorrectAnswer
//
// A wrong drop posts "failure" and takes the fireworks away; it counts neither into the round's
// mistakes nor towards the difficulty, and the voice goes on.
// The gaps of a pattern never need one shape twice: each shape is offered once.

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "numbers/NumberloopBaseTask.h"

#include <array>
#include <string_view>
#include <vector>

namespace numbers {

class ArrangeObject;
class ArrangeObjectSlot;

class ArrangeTask : public NumberloopBaseTask {
public:
    enum class Shapes { square = 1, triangle = 2, pentagon = 3, circle = 4, star = 5 };
    using Pieces = std::vector<engine::Ref<ArrangeObject>>;
    using Slots = std::vector<engine::Ref<ArrangeObjectSlot>>;

    // --- Layout configuration
    Pieces fourArrangeObjects;
    Slots fourArrangeObjectSlots;
    Pieces fiveArrangeObjects;
    Slots fiveArrangeObjectSlots;
    Pieces patternArrangeObjects;  // three
    Slots patternArrangeObjectSlots;  // six
    int prefilledAnswers = 1;  // objects form: slots shown filled at the start

    void InitializeArrangeObjectsTask(bool useNumbers, int askedAnswerAmount, bool bigToSmall);
    void InitializePatternTask(int missingItemAmount, bool couldItemRepeat, int predeterminedMissingSlotNumber);
    // Mode below 6: the objects form with four pieces, small to big; else the Medium pattern.
    void InitializeTask(int mode) override;
    bool Initialize(std::string_view initializer, const TaskArguments& arguments) override;
    NumberloopTaskType GetTaskType() const override { return NumberloopTaskType::ArrangeTask; }

    void StartTask() override;
    void CorrectAnswerCheck();
    void ReactToWrongAnswer() override;

    void Awake() override { testMode = false; }

    // --- Read by tests and the autoplayer
    bool isPatternTask() const { return isPatternTask_; }
    bool biggestToSmallest() const { return biggestToSmallest_; }
    bool useNumbers() const { return useNumbers_; }
    int askedAnswerAmount() const { return askedAnswerAmount_; }
    const Pieces& usedArrangeObjects() const { return usedArrangeObjects_; }
    const Slots& usedArrangeObjectSlots() const { return usedArrangeObjectSlots_; }
    // The pattern's six shapes in slot order.
    const std::array<Shapes, 6>& pattern() const { return pattern_; }
    // "LogicTask" for the pattern form, "ArrangeTask" for the objects form.
    std::string_view statisticsCategory() const { return isPatternTask_ ? "LogicTask" : "ArrangeTask"; }
    static const char* ShapeName(Shapes shape);

private:
    void UseSet(const Pieces& pieces, const Slots& slots);
    void ReadyPiece(ArrangeObject& piece);
    std::vector<int> DrawGaps(bool couldItemRepeat) const;
    engine::Routine RevealPattern();

    Pieces usedArrangeObjects_;
    Slots usedArrangeObjectSlots_;
    bool useNumbers_ = false;
    bool biggestToSmallest_ = false;
    int askedAnswerAmount_ = 4;
    int prefilledAnswers_ = 0;
    bool isPatternTask_ = false;
    std::array<Shapes, 6> pattern_{};
};

}  // namespace numbers
