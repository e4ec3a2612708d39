#pragma once
// Runs a parsed script against a front end, step by step, stopping at the first step that
// fails. Frames are stepped through the front end (so the desktop draws them); input goes
// through the engine's event system at the objects' screen positions, as a finger's would:
//   tap   press at the centre of the topmost shown match, a frame, release there, a frame;
//         a match whose centre is off the screen fails the step (no finger reaches it)
//   drag  press on the first object, a frame, moves towards the second over several frames
//         (one per frame, past the drag threshold), release over the second, a frame
//   key   the back key, a frame (where the back key leaves the app, that frame may end it:
//         the step passes, as `app quit` does)
//   app   the application event at once, no frame (quit ends the stepping: frame steps after
//         it fail with "the app has quit")
// Log expectations look at every line the LogRecord has heard since it was made.

#include "app/Script.h"

#include <iosfwd>
#include <optional>

namespace engine {
class Engine;
}

namespace app {

class FrontEnd;
class LogRecord;

class ScriptRunner {
public:
    // Moves of a drag, one per frame.
    static constexpr int kDragMoves = 10;

    // `out` takes the dumps.
    ScriptRunner(engine::Engine& engine, FrontEnd& frontEnd, const LogRecord& log, std::ostream& out);

    // Nothing when every step passed.
    std::optional<ScriptFailure> Run(const Script& script);

private:
    // What went wrong, empty when the step passed.
    std::string Perform(const ScriptStep& step);
    // One frame through the front end; false once the app has quit.
    bool Frame();
    std::string Frames(long count);
    std::string Language(const std::string& code);
    std::string WaitSeconds(double seconds);
    std::string WaitUntil(const std::string& path, bool shown, double seconds);
    std::string Tap(const std::string& path);
    std::string BackKey();
    std::string Drag(const std::string& from, const std::string& to);
    std::string ExpectShown(const std::string& path, bool shown) const;
    std::string ExpectText(const std::string& path, const std::string& text) const;
    std::string Screenshot(const std::string& file);

    engine::Engine& engine_;
    FrontEnd& frontEnd_;
    const LogRecord& log_;
    std::ostream& out_;
};

}  // namespace app
