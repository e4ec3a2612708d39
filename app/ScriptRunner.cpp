/*
 * Plays a parsed script one step at a time and turns the first failing step into a report of what
 * was seen instead. Run hands each step to Perform, which picks a handler by the step's kind; an
 * empty string from a handler means the step passed, other text is the failure. Waits and pointer
 * gestures advance the app through Frame, which refuses once the engine is quitting, so a wait
 * ends with a message rather than looping on a dead app. Paths are looked up afresh in each step.
 */
#include "app/ScriptRunner.h"

#include "app/FrontEnd.h"
#include "app/LogRecord.h"
#include "app/ObjectQuery.h"
#include "app/Seeding.h"
#include "app/TreeDump.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/text/JsonLimits.h"
#include "engine/text/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <ostream>

namespace app {
namespace {

using Kind = ScriptStep::Kind;
// Slack for summed frame times: a total that rounding leaves a hair under the deadline still
// counts as reaching it, instead of costing one more frame.
constexpr double kTimeEpsilon = 1e-9;

// Escapes quotes, backslashes and newlines so a failure stays on one line: say "hi" becomes "say
// \"hi\"".
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + '"';
}

// Takes its list by value and filters that copy, so callers such as ExpectShown can still describe
// the hidden matches afterwards.
std::vector<engine::GameObject*> ShownOnly(std::vector<engine::GameObject*> objects) {
    std::erase_if(objects, [](const engine::GameObject* o) { return !IsShown(*o); });
    return objects;
}

// What the path found, for a failure: "no object matches 'X'" or the matches and their state.
std::string Describe(const std::vector<engine::GameObject*>& matches, const std::string& path) {
    if (matches.empty()) return fmt::format("no object matches '{}'", path);
    std::string text = fmt::format("{} object{} match:", matches.size(), matches.size() == 1 ? "" : "s");
    // Keeps the message short: with 7 matches the count says 7, five are listed and " ..." stands
    // for the other two.
    constexpr std::size_t kListed = 5;
    for (std::size_t i = 0; i < matches.size() && i < kListed; ++i)
        text += fmt::format(" {} ({})", matches[i]->Path(),
                            IsShown(*matches[i]) ? "shown" : matches[i]->activeInHierarchy() ? "hidden, invisible" : "hidden, inactive");
    if (matches.size() > kListed) text += " ...";
    return text;
}

}  // namespace

// Only references are kept, so the engine, front end, log record and stream must outlive the
// runner.
ScriptRunner::ScriptRunner(engine::Engine& engine, FrontEnd& frontEnd, const LogRecord& log, std::ostream& out)
    : engine_(engine), frontEnd_(frontEnd), log_(log), out_(out) {}

// Steps after the failing one are not run; the failure carries that step's line and source along
// with the handler's text.
std::optional<ScriptFailure> ScriptRunner::Run(const Script& script) {
    for (const auto& step : script.steps())
        if (auto saw = Perform(step); !saw.empty()) return ScriptFailure{step.line, step.source, std::move(saw)};
    return std::nullopt;
}

std::string ScriptRunner::Language(const std::string& code) {
    auto& localization = engine_.localization();
    if (localization.SetLanguage(code)) return {};
    std::string list;
    for (const auto& language : localization.languages()) list += (list.empty() ? "" : ", ") + language;
    return fmt::format("the content has no such language (it has {})", list);
}

// The quitting test comes first, so after a quit the front end is not stepped again from here.
bool ScriptRunner::Frame() { return !engine_.quitting() && frontEnd_.Frame(); }

// Arguments are indexed without a check, so a step must arrive with as many as its kind needs;
// only Dump copes with having none.
std::string ScriptRunner::Perform(const ScriptStep& step) {
    const auto& args = step.arguments;
    switch (step.kind) {
        case Kind::Seed: ReseedAll(engine_, step.whole); return {};
        case Kind::Lang: return Language(args[0]);
        case Kind::Frames: return Frames(static_cast<long>(step.whole));
        case Kind::Wait: return WaitSeconds(step.number);
        case Kind::WaitUntilShown: return WaitUntil(args[0], true, step.number);
        case Kind::WaitUntilHidden: return WaitUntil(args[0], false, step.number);
        case Kind::Tap: return Tap(args[0]);
        case Kind::Drag: return Drag(args[0], args[1]);
        case Kind::KeyEscape: return BackKey();
        case Kind::Type:
            engine_.events().TypeText(args[0]);
            return Frames(1);
        case Kind::AppPause: engine_.SendPause(true); return {};
        case Kind::AppResume: engine_.SendPause(false); return {};
        case Kind::AppFocusLost: engine_.SendFocus(false); return {};
        case Kind::AppFocus: engine_.SendFocus(true); return {};
        case Kind::AppQuit: engine_.Quit(); return {};
        case Kind::ExpectShown: return ExpectShown(args[0], true);
        case Kind::ExpectHidden: return ExpectShown(args[0], false);
        case Kind::ExpectText: return ExpectText(args[0], args[1]);
        case Kind::ExpectLog:
            if (log_.Find(args[0])) return {};
            // Lines the record has dropped could have held the text, so the message says how many
            // are gone rather than claiming it was never logged.
            if (const auto forgotten = log_.forgotten())
                return fmt::format("no log line kept contains {} (the oldest {} lines are no longer kept)", Quoted(args[0]), forgotten);
            return fmt::format("no log line contains {}", Quoted(args[0]));
        case Kind::ExpectNoLog:
            if (auto line = log_.Find(args[0]))
                return fmt::format("[{}] {}", engine::LogKindName(line->kind), line->text);
            return {};
        case Kind::Dump:
            out_ << engine::DumpJson(DumpTree(engine_, args.empty() ? std::string_view{} : std::string_view(args[0])), 2) << '\n';
            // Flushed at once, so the dump is out before the next step runs.
            out_.flush();
            return {};
        case Kind::Screenshot: return Screenshot(args[0]);
    }
    return "no such step";
}

// A count of zero passes without touching the app, even one that has quit. If the app quits during
// the third of 5 frames, two were completed and the message says 2 of 5.
std::string ScriptRunner::Frames(long count) {
    for (long i = 0; i < count; ++i)
        if (!Frame()) return i == 0 ? "the app has quit" : fmt::format("the app quit after {} of {} frames", i, count);
    return {};
}

std::string ScriptRunner::WaitSeconds(double seconds) {
    const double start = engine_.time();
    // Measured on the engine's clock, not in frames: at 0.1 s a frame, waiting 0.5 s takes five
    // frames. Zero seconds passes without a frame.
    while (engine_.time() + kTimeEpsilon < start + seconds)
        if (!Frame()) return fmt::format("the app quit after {:.2f} s", engine_.time() - start);
    return {};
}

std::string ScriptRunner::WaitUntil(const std::string& path, bool shown, double seconds) {
    const double start = engine_.time();
    while (true) {
        // Comparing "nothing shown" with the wanted state serves both waits: for shown, a
        // non-empty result gives false != true and passes; for hidden, an empty result gives true
        // != false and passes.
        if (FindShownByPath(engine_, path).empty() != shown) return {};
        // Tested after the look and before the next frame, so the state is looked at once even
        // with a limit of zero, and once more when the deadline is reached.
        if (engine_.time() + kTimeEpsilon >= start + seconds)
            return fmt::format("still {} after {} s; {}", shown ? "not shown" : "shown", seconds,
                               Describe(FindByPath(engine_, path), path));
        if (!Frame())
            return fmt::format("the app quit after {:.2f} s; {}", engine_.time() - start,
                               Describe(FindByPath(engine_, path), path));
    }
}

std::string ScriptRunner::Tap(const std::string& path) {
    // Hidden matches are dropped before the topmost is chosen, so a hidden object cannot take the
    // tap from a shown one with the same path.
    auto* target = Topmost(engine_, ShownOnly(FindByPath(engine_, path)));
    if (!target) return Describe(FindByPath(engine_, path), path) + "; none shown to tap";
    const auto point = ScreenCentre(*target);
    // No finger reaches it there: a control pushed off the screen is a fault the step shows.
    if (point.x < 0 || point.y < 0 || point.x > float(engine_.screenWidth()) || point.y > float(engine_.screenHeight()))
        return fmt::format("{} is off the screen (its centre at {:.0f}, {:.0f} of {} x {})", target->Path(), point.x, point.y,
                           engine_.screenWidth(), engine_.screenHeight());
    engine_.events().PointerDown(point);
    // The frame between press and release lets the app see the finger down. If the app quits in
    // it, the step fails and no release is sent.
    if (auto e = Frames(1); !e.empty()) return e;
    engine_.events().PointerUp(point);
    return Frames(1);
}

std::string ScriptRunner::BackKey() {
    if (engine_.quitting()) return "the app has quit";
    engine_.events().BackKey();
    // Ending the app is what the press does where the back key leaves it ("The back key leaves
    // the app" in the log); the steps after it that need frames find the app gone.
    frontEnd_.Frame();
    return {};
}

std::string ScriptRunner::Drag(const std::string& from, const std::string& to) {
    auto* source = Topmost(engine_, ShownOnly(FindByPath(engine_, from)));
    if (!source) return Describe(FindByPath(engine_, from), from) + "; none shown to drag";
    // Both ends are found before the press, so a missing target fails the step without leaving a
    // pointer held down.
    auto* target = Topmost(engine_, ShownOnly(FindByPath(engine_, to)));
    if (!target) return Describe(FindByPath(engine_, to), to) + "; none shown to drop on";
    // Both points are fixed here; a target that moves during the drag is not followed.
    const auto start = ScreenCentre(*source);
    const auto end = ScreenCentre(*target);
    engine_.events().PointerDown(start);
    if (auto e = Frames(1); !e.empty()) return e;
    // Starts at 1 because the press already stands at 0: the moves reach 0.1, 0.2 and so on to
    // 1.0, so the last one lies on the release point. With the frames after press and release, a
    // drag takes 12 frames.
    for (int i = 1; i <= kDragMoves; ++i) {
        engine_.events().PointerMove(engine::Lerp(start, end, static_cast<float>(i) / kDragMoves));
        if (auto e = Frames(1); !e.empty()) return e;
    }
    engine_.events().PointerUp(end);
    return Frames(1);
}

std::string ScriptRunner::ExpectShown(const std::string& path, bool shown) const {
    const auto matches = FindByPath(engine_, path);
    if (ShownOnly(matches).empty() != shown) return {};
    return fmt::format("{}; {}", shown ? "none shown" : "shown", Describe(matches, path));
}

// One match with exactly this text is enough, and hidden matches count too. On failure the labels
// of all matches are listed, including those that have none.
std::string ScriptRunner::ExpectText(const std::string& path, const std::string& text) const {
    const auto matches = FindByPath(engine_, path);
    if (matches.empty()) return Describe(matches, path);
    std::vector<std::string> seen;
    for (const auto* object : matches) {
        const auto* label = LabelOf(*object);
        if (label && label->text == text) return {};
        seen.push_back(label ? Quoted(label->text) : fmt::format("no label on {}", object->Path()));
    }
    return fmt::format("saw {}", fmt::join(seen, ", "));
}

std::string ScriptRunner::Screenshot(const std::string& file) {
    if (frontEnd_.Screenshot(file)) return {};
    // Only a front end that draws can fail here; a headless one logs a warning and the step
    // passes.
    if (!frontEnd_.headless()) return fmt::format("the screenshot {} could not be saved", file);
    // A script runs on either front end; headless there is simply nothing to save.
    engine::LogWarning("No screenshot {}: the headless front end draws nothing", file);
    return {};
}

}  // namespace app
