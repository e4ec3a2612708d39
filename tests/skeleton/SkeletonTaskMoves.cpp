/*
 * Works out which taps the autoplayer can make right now, from the task's state and its two cards.
 */
#include "tests/skeleton/SkeletonTaskMoves.h"

#include "engine/scene/GameObject.h"
#include "tests/skeleton/SkeletonTask.h"

namespace skeleton {

app::TaskMoves SkeletonMovesAt(engine::Engine& engine, SkeletonTask& task) {
    app::TaskMoves moves;
    auto* right = task.rightCard();
    // If the right card cannot be tapped, no mistake is offered either, even when the other card
    // is free.
    if (task.hasRightAnswer() || !right || !app::Touchable(engine, right->gameObject())) return moves;
    moves.right = app::TapMove(right->gameObject(), true);
    // A missing or covered second card drops only the wrong move.
    if (auto* other = task.otherCard(); other && app::Touchable(engine, other->gameObject()))
        moves.wrong = app::TapMove(other->gameObject(), false);
    return moves;
}

}  // namespace skeleton
