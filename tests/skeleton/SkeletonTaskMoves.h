#pragma once
// The autoplayer's moves at the skeleton task (app/autoplay/TaskMoves.h): tap the card with the
// number, and the other card for a mistake; none while the task is blocked.

#include "app/autoplay/TaskMoves.h"

namespace skeleton {

class SkeletonTask;

app::TaskMoves SkeletonMovesAt(engine::Engine& engine, SkeletonTask& task);

}  // namespace skeleton
