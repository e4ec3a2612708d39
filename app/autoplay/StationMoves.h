#pragma once
// What a child does at a station (TaskMoves.h): drag a waiting animal, chosen at random, onto
// the first free seat of the train; at the success station, tap the replay button. A station
// offers no wrong move. As everywhere, a move exists only when it can be made now.

#include "app/autoplay/TaskMoves.h"

#include <random>

namespace numbers {
class Station;
}

namespace app {

TaskMoves StationMovesAt(engine::Engine& engine, numbers::Station& station, std::mt19937_64& random);

}  // namespace app
