#pragma once
// The autoplayer's finger: a queue of taps, drags and pauses played one frame at a time
// through the engine's event system, at the objects' screen centres, the way the automation
// driver's `tap` and `drag` steps touch the screen:
//   tap    press at the object's centre, a frame, release there
//   drag   press on the first object, a frame, kDragMoves moves towards the second (one per
//          frame), release over the second
//   pause  engine seconds in which nothing is touched
// Positions are read when a gesture begins (an object that went away by then is skipped), so
// a target that moved in the meantime is still met where it is.

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

#include <deque>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class Gestures {
public:
    explicit Gestures(engine::Engine& engine) : engine_(engine) {}

    void Tap(engine::GameObject& target);
    void Drag(engine::GameObject& from, engine::GameObject& to);
    void Pause(double seconds);

    // True while a gesture is queued or running.
    bool busy() const { return !queue_.empty(); }
    // Plays the next input of the running gesture; call once per frame.
    void Step();

private:
    struct Gesture {
        enum class Kind { Tap, Drag, Pause } kind;
        engine::Ref<engine::GameObject> from;
        engine::Ref<engine::GameObject> to;
        double seconds = 0;
        // Progress: the frames of this gesture played so far, and where it began.
        int step = 0;
        double startTime = 0;
        engine::Vec2 start{};
        engine::Vec2 end{};
    };

    // False when the gesture is over.
    bool Advance(Gesture& gesture);

    engine::Engine& engine_;
    std::deque<Gesture> queue_;
};

}  // namespace app
