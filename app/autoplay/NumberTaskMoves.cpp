#include "app/autoplay/NumberTaskMoves.h"

#include "core/Draggable.h"
#include "engine/GameObject.h"
#include "letters/tasks/Utf8Text.h"
#include "numbers/tasks/ArrangeObject.h"
#include "numbers/tasks/ArrangeObjectSlot.h"
#include "numbers/tasks/ArrangeTask.h"
#include "numbers/tasks/CompareTask.h"
#include "numbers/tasks/Puzzle.h"
#include "numbers/tasks/PuzzleTask.h"
#include "numbers/tasks/WrongChoiceLight.h"

#include <vector>

namespace app {
namespace {

using engine::GameObject;

// The answer card, and another card for a mistake; nothing while the marker blinks.
TaskMoves At(engine::Engine& engine, numbers::CompareTask& task) {
    TaskMoves moves;
    if (task.hasRightAnswer() || (task.wrongChoiceLight && task.wrongChoiceLight->gameObject().activeSelf())) return moves;
    auto* right = task.correctChoice();
    if (!right || !Touchable(engine, *right)) return moves;
    moves.right = TapMove(*right, true);
    for (auto* card : {task.firstButton.get(), task.secondButton.get(), task.thirdButton.get()})
        if (card && card != right && Touchable(engine, *card)) {
            moves.wrong = TapMove(*card, false);
            break;
        }
    return moves;
}

// A piece that can be picked up now: shown, hittable, not flying home.
bool CanPickUp(engine::Engine& engine, const numbers::ArrangeObject& piece) {
    const auto* draggable = piece.GetComponent<core::Draggable>();
    return Touchable(engine, piece.gameObject()) && draggable && !draggable->gliding() && draggable->canBeDragged();
}

// Pieces into slots: the first open slot gets the piece that fits it; the wrong move drops
// another piece on it.
TaskMoves FillSlots(engine::Engine& engine, const std::vector<engine::Ref<numbers::ArrangeObject>>& pieces,
                    const std::vector<engine::Ref<numbers::ArrangeObjectSlot>>& slots) {
    TaskMoves moves;
    std::vector<numbers::ArrangeObjectSlot*> open;
    for (const auto& slot : slots)
        if (slot && !slot->CorrectValueSet() && Touchable(engine, slot->gameObject())) open.push_back(slot.get());
    if (open.empty()) return moves;
    auto& slot = *open.front();
    for (const auto& piece : pieces) {
        if (!piece || !CanPickUp(engine, *piece)) continue;
        const bool fits = letters::utf8::EqualsIgnoreCase(piece->Value, slot.value());
        if (fits && !moves.right) moves.right = DragMove(piece->gameObject(), slot.gameObject(), open.size() == 1);
        if (!fits && !moves.wrong) moves.wrong = DragMove(piece->gameObject(), slot.gameObject(), false);
    }
    return moves;
}

TaskMoves At(engine::Engine& engine, numbers::ArrangeTask& task) {
    if (task.hasRightAnswer()) return {};
    return FillSlots(engine, task.usedArrangeObjects(), task.usedArrangeObjectSlots());
}

TaskMoves At(engine::Engine& engine, numbers::PuzzleTask& task) {
    auto* puzzle = task.currentPuzzle();
    if (!puzzle || task.hasRightAnswer()) return {};
    return FillSlots(engine, puzzle->puzzleParts, puzzle->PuzzleSlots());
}

}  // namespace

TaskMoves NumberMovesAt(engine::Engine& engine, numbers::NumberloopBaseTask& task, std::mt19937_64& /*random*/) {
    if (auto* t = dynamic_cast<numbers::CompareTask*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<numbers::ArrangeTask*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<numbers::PuzzleTask*>(&task)) return At(engine, *t);
    return {};
}

}  // namespace app
