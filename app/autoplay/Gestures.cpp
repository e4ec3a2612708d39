/*
 * Turns queued taps, drags and pauses into pointer events, one input per frame. Step plays the
 * front gesture through Advance, which keeps its progress in the gesture itself, so a gesture must
 * stay at the front until it is over.
 */
#include "app/autoplay/Gestures.h"

#include "app/ObjectQuery.h"
#include "app/ScriptRunner.h"
#include "engine/scene/Engine.h"
#include "engine/ui/EventSystem.h"

namespace app {

void Gestures::Tap(engine::GameObject& target) { queue_.push_back({Gesture::Kind::Tap, &target, {}}); }

void Gestures::Drag(engine::GameObject& from, engine::GameObject& to) {
    queue_.push_back({Gesture::Kind::Drag, &from, &to});
}

void Gestures::Pause(double seconds) {
    Gesture pause{Gesture::Kind::Pause, {}, {}};
    pause.seconds = seconds;
    queue_.push_back(pause);
}

void Gestures::Step() {
    // A finished gesture is dropped and the next one starts in the same frame, so a release and
    // the following press can share a frame.
    while (!queue_.empty())
        if (Advance(queue_.front())) return;
        else queue_.pop_front();
}

bool Gestures::Advance(Gesture& gesture) {
    auto& events = engine_.events();
    // Step 0 is the press; the stored count is already one further for the next frame.
    const int step = gesture.step++;
    switch (gesture.kind) {
        case Gesture::Kind::Pause:
            if (step == 0) gesture.startTime = engine_.time();
            return engine_.time() < gesture.startTime + gesture.seconds;
        case Gesture::Kind::Tap:
            if (step == 0) {
                if (!gesture.from) return false;
                gesture.start = ScreenCentre(*gesture.from);
                events.PointerDown(gesture.start);
                return true;
            }
            events.PointerUp(gesture.start);
            return false;
        case Gesture::Kind::Drag:
            if (step == 0) {
                if (!gesture.from || !gesture.to) return false;
                gesture.start = ScreenCentre(*gesture.from);
                gesture.end = ScreenCentre(*gesture.to);
                events.PointerDown(gesture.start);
                return true;
            }
            // The drop place is read again on every move: a seat or slot may still settle.
            if (gesture.to) gesture.end = ScreenCentre(*gesture.to);
            // Steps 1 to kDragMoves move, the last one landing exactly on the end point; the step
            // after that releases. Without the cast to float the division would give 0 until the
            // last move.
            if (step <= ScriptRunner::kDragMoves) {
                events.PointerMove(engine::Lerp(gesture.start, gesture.end, float(step) / ScriptRunner::kDragMoves));
                return true;
            }
            events.PointerUp(gesture.end);
            return false;
    }
    return false;
}

}  // namespace app
