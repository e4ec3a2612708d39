/*
 * Shared helpers of the autoplayers: one turns a chosen move into queued gestures, the other
 * writes report lines.
 */
#include "app/autoplay/AutoplayRun.h"

#include "app/autoplay/Gestures.h"
#include "app/autoplay/TaskMoves.h"
#include "engine/Log.h"

#include <ostream>

namespace app {

// Only queues input; later Gestures::Step calls play it. A move without a first object adds
// nothing, not even the pause, while a drag without a second object still adds the pause.
void AutoplayRun::Perform(Gestures& gestures, const Move& move, double pauseAfter) {
    if (!move.first) return;
    switch (move.kind) {
        case Move::Kind::Tap: gestures.Tap(*move.first); break;
        case Move::Kind::Drag:
            if (move.second) gestures.Drag(*move.first, *move.second);
            break;
        case Move::Kind::Pair:
            gestures.Tap(*move.first);
            gestures.Pause(0.5);
            if (move.second) gestures.Tap(*move.second);
            break;
    }
    gestures.Pause(pauseAfter);
}

void AutoplayRun::Report(std::ostream* out, const std::string& line) {
    if (out) *out << line << std::endl;
    // Shown on standard output already: the terminal shows it once, the log keeps it.
    engine::Log::Write(engine::LogKind::Message, "Autoplay: " + line, /*echo=*/out == nullptr);
}

}  // namespace app
