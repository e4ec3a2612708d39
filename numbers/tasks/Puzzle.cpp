/*
 * Prepares one picture's pieces and places for play and reads its spoken name from the picture.
 * InitializePuzzle must run first; StartPuzzle then only lines the ghosts up again with their
 * pieces.
 */
#include "numbers/tasks/Puzzle.h"

#include "core/Draggable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "numbers/tasks/ArrangeObject.h"
#include "numbers/tasks/ArrangeObjectSlot.h"
#include "numbers/tasks/PuzzleTask.h"

namespace numbers {

void Puzzle::InitializePuzzle(PuzzleTask* parentTask, std::function<void()> correctAnswerMethod,
                              std::function<void()> wrongAnswerMethod) {
    parentTask_ = parentTask;
    const std::string spriteName = puzzleImage && puzzleImage->sprite ? puzzleImage->sprite->name : std::string();
    // A sprite named "cat_full" gives "cat"; without an underscore the whole name is kept.
    puzzleName_ = spriteName.substr(0, spriteName.find('_'));
    if (numberShine) numberShine->gameObject().SetActive(false);
    for (std::size_t i = 0; i < puzzleParts.size(); ++i) {
        auto* piece = puzzleParts[i].get();
        if (!piece) continue;
        piece->Initialize();
        // Piece and place are matched by index, and each place gets its own copy of the callbacks.
        // A missing piece skips its place too.
        if (i < puzzleSlots.size() && puzzleSlots[i]) puzzleSlots[i]->InitializeSlot(correctAnswerMethod, wrongAnswerMethod, false);
        if (auto* draggable = piece->GetComponent<core::Draggable>()) {
            draggable->Initialize();
            draggable->AlignGhost(&piece->transform());
        }
    }
}

void Puzzle::StartPuzzle() {
    for (const auto& piece : puzzleParts)
        if (piece)
            if (auto* draggable = piece->GetComponent<core::Draggable>()) {
                draggable->AlignGhost(&piece->transform());
                draggable->SynchronizeImages();
            }
}

}  // namespace numbers
