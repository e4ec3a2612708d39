#pragma once
// The moves at the number task the train stands at (TaskMoves.h has Move and TaskMoves). Each
// task's autoplay file registers one function that knows its task and returns no value for any
// other; the station's is in NumberMoves.cpp:
//
//   const app::NumberMovesRegistration compare(
//       [](engine::Engine& engine, numbers::NumberloopBaseTask& task, std::mt19937_64& random)
//           -> std::optional<app::TaskMoves> {
//           auto* compare = dynamic_cast<numbers::CompareTask*>(&task);
//           if (!compare) return std::nullopt;
//           ...   // a tap on the right card (solvesTask), a tap on another one as the wrong move
//       });
//
// As in the letters game, a move is read from the task's state but only made through input, and
// exists only when its first object is Touchable now.

#include "app/autoplay/TaskMoves.h"

#include <functional>
#include <optional>
#include <random>

namespace numbers {
class NumberloopBaseTask;
}

namespace app {

using NumberMovesFunction =
    std::function<std::optional<TaskMoves>(engine::Engine&, numbers::NumberloopBaseTask&, std::mt19937_64&)>;

struct NumberMovesRegistration {
    explicit NumberMovesRegistration(NumberMovesFunction moves);
};

// The moves of the first registration that knows the task; no value when none does.
std::optional<TaskMoves> NumberMovesAt(engine::Engine& engine, numbers::NumberloopBaseTask& task, std::mt19937_64& random);

}  // namespace app
