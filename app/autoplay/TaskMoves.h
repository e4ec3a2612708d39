#pragma once
// What a child would do next at the task the train stands at: the right move, and a wrong one
// for the autoplayer's planned mistakes. A move is read from the task's own state (which
// bubble holds the asked letter, which slot is still open, which cards are face down) but is
// only ever made through input, by the Gestures.
//
//   tap    one object (a bubble, an answer, a picture)
//   drag   one object onto another (a letter onto its slot, a gift onto a free seat)
//   pair   two taps, half a second apart (two memory cards)
//
// A move exists only when it can be made now: its first object is shown and is what a finger
// at its centre would hit (no touch blocker, move or other animation in the way).

#include "engine/scene/Ref.h"

#include <optional>
#include <random>
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace letters {
class LetterloopBaseTask;
}

namespace app {

struct Move {
    enum class Kind { Tap, Drag, Pair } kind = Kind::Tap;
    engine::Ref<engine::GameObject> first;
    engine::Ref<engine::GameObject> second;
    // The move solves the task: the task reports its right answer and nothing more is to be done.
    bool solvesTask = false;
    // What was chosen, for the report (the gift bought in the shop).
    std::string note;
};

struct TaskMoves {
    std::optional<Move> right;
    std::optional<Move> wrong;
};

// A tap on the object; a drag of one object onto another.
Move TapMove(engine::GameObject& object, bool solves);
Move DragMove(engine::GameObject& from, engine::GameObject& to, bool solves);

// The moves at the task now. `random` picks among equal choices (which gift to buy).
TaskMoves MovesAt(engine::Engine& engine, letters::LetterloopBaseTask& task, std::mt19937_64& random);

// Shown and the topmost thing under its centre (itself or a part of it).
bool Touchable(engine::Engine& engine, engine::GameObject& object);

}  // namespace app
