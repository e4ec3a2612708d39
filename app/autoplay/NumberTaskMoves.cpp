#include "app/autoplay/NumberTaskMoves.h"

#include "core/Draggable.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf8Text.h"
#include "numbers/tasks/ArrangeObject.h"
#include "numbers/tasks/ArrangeObjectSlot.h"
#include "numbers/tasks/ArrangeTask.h"
#include "numbers/tasks/BalloonTapTask.h"
#include "numbers/tasks/Calculation.h"
#include "numbers/tasks/CompareTask.h"
#include "numbers/tasks/CountTask.h"
#include "numbers/tasks/PairsTask.h"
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

// An item that can be picked up now: shown, hittable, not flying home.
bool CanPickUp(engine::Engine& engine, const core::Draggable& item) {
    return Touchable(engine, item.gameObject()) && !item.gliding() && item.canBeDragged();
}

bool CanPickUp(engine::Engine& engine, const numbers::ArrangeObject& piece) {
    const auto* draggable = piece.GetComponent<core::Draggable>();
    return draggable && CanPickUp(engine, *draggable);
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
        const bool fits = engine::utf8::EqualsIgnoreCase(piece->Value, slot.value());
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

// A button of the count task to tap: the right number, and another for a mistake; nothing while
// the marker blinks or the count runs.
TaskMoves At(engine::Engine& engine, numbers::CountTask& task) {
    TaskMoves moves;
    if (task.hasRightAnswer() || (task.wrongChoiceLight && task.wrongChoiceLight->gameObject().activeSelf())) return moves;
    auto* right = task.correctButton();
    if (!right || !Touchable(engine, right->gameObject())) return moves;
    moves.right = TapMove(right->gameObject(), true);
    for (auto* button : task.childButtons())
        if (button != right && Touchable(engine, button->gameObject())) {
            moves.wrong = TapMove(button->gameObject(), false);
            break;
        }
    return moves;
}

// The tile with the missing number onto the open slot; another tile for a mistake.
TaskMoves At(engine::Engine& engine, numbers::Calculation& task) {
    TaskMoves moves;
    auto* slot = task.emptySlot();
    if (task.hasRightAnswer() || !slot || slot->filled()) return moves;
    for (auto* tile : task.tiles()) {
        if (!CanPickUp(engine, *tile)) continue;
        const bool fits = tile->GetValue() == slot->GetValue();
        if (fits && !moves.right) moves.right = DragMove(tile->gameObject(), slot->gameObject(), true);
        if (!fits && !moves.wrong) moves.wrong = DragMove(tile->gameObject(), slot->gameObject(), false);
    }
    return moves;
}

bool TakesTaps(engine::Engine& engine, const numbers::NumberBalloon& balloon) {
    return !balloon.clicked && balloon.button && balloon.button->onClick.runtimeCount() > 0 &&
           Touchable(engine, balloon.gameObject());
}

// The balloon with the asked number, and another for a mistake, for as long as the clock runs:
// the clock, not a tap, ends the task.
TaskMoves At(engine::Engine& engine, numbers::BalloonTapTask& task) {
    TaskMoves moves;
    if (task.taskEnded()) return moves;
    for (auto* balloon : task.Balloons()) {
        if (!TakesTaps(engine, *balloon)) continue;
        if (balloon->correctChoice && !moves.right) moves.right = TapMove(balloon->gameObject(), false);
        if (!balloon->correctChoice && !moves.wrong) moves.wrong = TapMove(balloon->gameObject(), false);
    }
    return moves;
}

// A balloon with a partner onto the first place; then its partner onto the second, or another
// balloon for a mistake. The clock ends the task.
TaskMoves At(engine::Engine& engine, numbers::PairsTask& task) {
    TaskMoves moves;
    if (task.taskEnded() || !task.drop1 || !task.drop2) return moves;
    std::vector<numbers::NumberBalloonDrag*> free;
    for (auto* balloon : task.Balloons())
        if (!balloon->isLocked && CanPickUp(engine, *balloon)) free.push_back(balloon);
    const int first = task.drop1->GetValue();
    for (auto* balloon : free) {
        if (first == 0) {
            for (auto* partner : free)
                if (partner != balloon && balloon->GetValue() + partner->GetValue() == task.correctValue()) {
                    moves.right = DragMove(balloon->gameObject(), task.drop1->gameObject(), false);
                    return moves;
                }
            continue;
        }
        const bool makesTheSum = first + balloon->GetValue() == task.correctValue();
        if (makesTheSum && !moves.right) moves.right = DragMove(balloon->gameObject(), task.drop2->gameObject(), false);
        if (!makesTheSum && !moves.wrong) moves.wrong = DragMove(balloon->gameObject(), task.drop2->gameObject(), false);
    }
    return moves;
}

}  // namespace

TaskMoves NumberMovesAt(engine::Engine& engine, numbers::NumberloopBaseTask& task, std::mt19937_64& /*random*/) {
    if (auto* t = dynamic_cast<numbers::CompareTask*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<numbers::ArrangeTask*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<numbers::PuzzleTask*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<numbers::CountTask*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<numbers::Calculation*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<numbers::BalloonTapTask*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<numbers::PairsTask*>(&task)) return At(engine, *t);
    return {};
}

}  // namespace app
