#pragma once
// One picture of the puzzle task, cut into pieces: the pieces (ArrangeObject) and their places
// (ArrangeObjectSlot) in the same order, the whole picture (whose sprite name up to the first
// "_" is the puzzle's spoken name) and the shine shown when it is solved.
//
//   InitializePuzzle(task, check, wrong)   name read, shine hidden, pieces and places set up
//   StartPuzzle()                          ghosts aligned again (the task holder has moved)

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#include <functional>
#include <string>
#include <vector>

namespace numbers {

class ArrangeObject;
class ArrangeObjectSlot;
class PuzzleTask;

class Puzzle : public engine::Component {
public:
    // --- Layout configuration
    std::vector<engine::Ref<ArrangeObject>> puzzleParts;
    std::vector<engine::Ref<ArrangeObjectSlot>> puzzleSlots;
    engine::Ref<engine::Image> puzzleImage;
    engine::Ref<engine::Image> numberShine;

    const std::string& PuzzleName() const { return puzzleName_; }
    engine::Image* NumberShine() const { return numberShine.get(); }
    const std::vector<engine::Ref<ArrangeObjectSlot>>& PuzzleSlots() const { return puzzleSlots; }

    void InitializePuzzle(PuzzleTask* parentTask, std::function<void()> correctAnswerMethod,
                          std::function<void()> wrongAnswerMethod);
    void StartPuzzle();

private:
    engine::Ref<PuzzleTask> parentTask_;
    std::string puzzleName_;
};

}  // namespace numbers
