#pragma once
// An automation script: one step per line, words separated by blanks, "double quotes" around a
// word with blanks (\" and \\ inside), # starts a comment. Parse() checks every line before
// anything runs, so a mistyped step fails at once with its line number. The steps:
//
//   seed N                       reseed every generator (app/Seeding.h)
//   lang CODE                    switch the current language
//   frames N                     step N frames
//   wait SECONDS                 step frames until that much engine time has passed
//   wait-until shown PATH SECONDS   step until the object is shown; fail after SECONDS
//   wait-until hidden PATH SECONDS  the same, until no object the path matches is shown
//   tap PATH                     press and release at the object's centre
//   drag PATH PATH               press on the first, move over several frames, release over the second
//   key escape                   the back key, a frame (which may end the app: then the log
//                                says "The back key leaves the app")
//   type "TEXT"                  types the text into the text field that has the focus
//   app pause | resume | focus-lost | focus | quit
//   expect shown PATH            some object the path matches is shown
//   expect hidden PATH           none is (also when nothing matches)
//   expect text PATH "TEXT"      the label of some object the path matches is exactly TEXT
//   expect log "TEXT"            some log line so far contains TEXT
//   expect no-log "TEXT"         none does
//   dump [PATH]                  print the object tree (or the matched subtrees) as JSON
//   screenshot FILE              a PNG of the window (the headless front end logs that it has none)
//
// PATH is as app/ObjectQuery.h describes it. A UTF-8 byte order mark and CRLF line ends are
// read as an editor shows them. Waits last at most kLongestWait seconds and `frames` at most
// kMostFrames, so a mistyped number fails at once instead of stepping for ever; a script with no
// step at all fails too (an empty or wrong file is no passing test).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptStep {
    enum class Kind {
        Seed, Lang, Frames, Wait, WaitUntilShown, WaitUntilHidden, Tap, Drag, KeyEscape, Type,
        AppPause, AppResume, AppFocusLost, AppFocus, AppQuit,
        ExpectShown, ExpectHidden, ExpectText, ExpectLog, ExpectNoLog, Dump, Screenshot,
    };
    Kind kind;
    int line = 0;
    std::string source;  // the step as written, without its comment
    std::vector<std::string> arguments;  // the words after the step's own, quotes removed
    double number = 0;   // SECONDS of wait and wait-until
    std::uint64_t whole = 0;  // N of seed and frames
};

// A step that failed (or a line that is no step): printed as "script:LINE: STEP: what it saw".
struct ScriptFailure {
    int line = 0;
    std::string step;
    std::string saw;
    std::string Message() const;
};

class Script {
public:
    static constexpr double kLongestWait = 3600;        // an hour of engine time
    static constexpr std::uint64_t kMostFrames = 216000;  // an hour at 60 frames a second

    static std::optional<Script> Parse(std::string_view text, ScriptFailure& failure);
    static std::optional<Script> Load(const std::filesystem::path& file, ScriptFailure& failure);
    const std::vector<ScriptStep>& steps() const { return steps_; }

private:
    std::vector<ScriptStep> steps_;
};

}  // namespace app
