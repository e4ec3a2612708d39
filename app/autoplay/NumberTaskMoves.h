#pragma once
// What a child would do next at a number task, read from the task's state and made only through
// input (TaskMoves.h): the card or button to tap, the piece or tile to drag into its slot, the
// balloon to tap or to drag onto a place, and a wrong one of each. In the balloon and pairs
// games no move solves the task: the clock does.

#include "app/autoplay/TaskMoves.h"

#include <random>

namespace numbers {
class NumberloopBaseTask;
}

namespace app {

// The moves at the number task now; none while it is blocked (a reveal, a marker, a move) or
// for a task it does not know.
TaskMoves NumberMovesAt(engine::Engine& engine, numbers::NumberloopBaseTask& task, std::mt19937_64& random);

}  // namespace app
