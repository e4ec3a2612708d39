/*
 * Turns the text of an automation script into a list of checked steps, and runs none of them. A
 * file's text is read whole and parsed line by line: each line is cut into words, the first word
 * picks the kind of step, and the rest are checked and stored in it. Below the parser, errors
 * travel as strings, where an empty one means success. The first bad line ends the parse, so a
 * caller gets either a complete script or a filled-in failure.
 */
#include "app/Script.h"

#include "engine/io/AtomicFile.h"
#include "engine/text/Localization.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace app {
namespace {

using Kind = ScriptStep::Kind;

// The words of a line; false with the reason for an unclosed quote.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& source, std::string& error) {
    std::size_t i = 0;
    std::size_t end = 0;  // end of the last word, for the source without its comment
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // A # opens a comment only where a word could begin: `tap a#b` keeps `a#b` whole, while
        // `tap a #b` ends after `a`.
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        // Quotes count only at the start of a word; inside a bare word they are ordinary
        // characters. An empty pair still yields a word, so `expect text PATH ""` has its full
        // number of arguments.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // `\n` becomes a line break and any other escaped character stands for itself, so
                // `\t` gives a plain t. A backslash that ends the line is kept as it is, and the
                // quote then counts as unclosed.
                if (c == '\\' && i < line.size()) {
                    const char next = line[i++];
                    word += next == 'n' ? '\n' : next;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "the quote is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
        end = i;
    }
    const auto first = line.find_first_not_of(" \t");
    // For `  tap A  # x`, first is 2 and end is 7, which gives `tap A`. A blank or comment-only
    // line leaves end at 0, so its source is empty.
    source = first == std::string_view::npos || end <= first ? std::string() : std::string(line.substr(first, end - first));
    return true;
}

// The whole word must be a number, so `5s` fails although it starts with one. from_chars also
// accepts `inf` and `nan`, which the isfinite test turns away; `1e3` is read as 1000.
bool ParseReal(const std::string& text, double& value) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(value) && value >= 0;
}

// Reading into an unsigned type makes `-1` fail instead of wrapping round, and a number beyond 64
// bits fails as out of range.
bool ParseWhole(const std::string& text, std::uint64_t& value) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// Empty when the wait is allowed; the limit itself still passes.
std::string TooLong(double seconds) {
    return seconds <= Script::kLongestWait
               ? std::string()
               : fmt::format("{} s is longer than the longest wait ({} s)", seconds, Script::kLongestWait);
}

// Fills the step from its words, or says what is wrong with them.
std::string Read(const std::vector<std::string>& words, ScriptStep& step) {
    // The caller must pass at least one word, as Parse does by skipping lines without any.
    const std::string& verb = words[0];
    auto& args = step.arguments;
    args.assign(words.begin() + 1, words.end());
    auto wants = [&](std::size_t count, std::string_view form) -> std::string {
        return args.size() == count ? std::string() : fmt::format("wants '{}'", form);
    };
    // A step of one whole number; `what` names it in the message when it cannot be read.
    auto whole = [&](Kind kind, std::string_view form, std::string_view what) -> std::string {
        step.kind = kind;
        if (auto e = wants(1, form); !e.empty()) return e;
        if (!ParseWhole(args[0], step.whole)) return fmt::format("'{}' is not {}", args[0], what);
        return {};
    };
    if (verb == "seed") return whole(Kind::Seed, "seed N", "a whole number");
    if (verb == "lang") {
        step.kind = Kind::Lang;
        if (auto e = wants(1, "lang CODE"); !e.empty()) return e;
        return engine::Localization::IsLanguageCode(args[0]) ? std::string()
                                                             : fmt::format("'{}' is not a language code", args[0]);
    }
    if (verb == "frames") {
        // The number must be read before its size can be judged. Zero frames pass, and seed, which
        // shares the helper, takes the full 64-bit range.
        if (auto e = whole(Kind::Frames, "frames N", "a count of frames"); !e.empty()) return e;
        return step.whole <= Script::kMostFrames
                   ? std::string()
                   : fmt::format("{} frames are more than the most a step takes ({})", step.whole, Script::kMostFrames);
    }
    if (verb == "wait") {
        step.kind = Kind::Wait;
        if (auto e = wants(1, "wait SECONDS"); !e.empty()) return e;
        if (!ParseReal(args[0], step.number)) return fmt::format("'{}' is not a number of seconds", args[0]);
        return TooLong(step.number);
    }
    if (verb == "wait-until") {
        if (auto e = wants(3, "wait-until shown PATH SECONDS"); !e.empty()) return e;
        if (args[0] != "shown" && args[0] != "hidden") return fmt::format("waits until shown or hidden, not '{}'", args[0]);
        step.kind = args[0] == "shown" ? Kind::WaitUntilShown : Kind::WaitUntilHidden;
        if (!ParseReal(args[2], step.number)) return fmt::format("'{}' is not a number of seconds", args[2]);
        // Only the path stays in the arguments, since the condition now lives in the kind and the
        // seconds in number. `wait-until shown A 5` ends as WaitUntilShown, 5 and {A}, with the
        // path first as in a tap.
        args.erase(args.begin());
        args.pop_back();
        return TooLong(step.number);
    }
    if (verb == "tap") {
        step.kind = Kind::Tap;
        return wants(1, "tap PATH");
    }
    if (verb == "drag") {
        step.kind = Kind::Drag;
        return wants(2, "drag PATH PATH");
    }
    if (verb == "key") {
        step.kind = Kind::KeyEscape;
        if (auto e = wants(1, "key escape"); !e.empty()) return e;
        return args[0] == "escape" ? std::string() : fmt::format("no key '{}' (there is escape)", args[0]);
    }
    if (verb == "type") {
        step.kind = Kind::Type;
        return wants(1, "type TEXT");
    }
    if (verb == "app") {
        // The event words stand here, in the table and in the last message; a new event has to be
        // added to all three.
        if (auto e = wants(1, "app pause|resume|focus-lost|focus|quit"); !e.empty()) return e;
        static const std::pair<std::string_view, Kind> events[] = {{"pause", Kind::AppPause},
                                                                   {"resume", Kind::AppResume},
                                                                   {"focus-lost", Kind::AppFocusLost},
                                                                   {"focus", Kind::AppFocus},
                                                                   {"quit", Kind::AppQuit}};
        for (const auto& [word, kind] : events)
            if (args[0] == word) {
                step.kind = kind;
                return {};
            }
        return fmt::format("no app event '{}' (there are pause, resume, focus-lost, focus, quit)", args[0]);
    }
    if (verb == "expect") {
        if (args.empty()) return "wants 'expect shown|hidden|text|log|no-log ...'";
        // Copied, not referenced: the erase below shifts the next argument into this place, and
        // the comparisons would then look at the path.
        const std::string what = args[0];
        args.erase(args.begin());
        if (what == "shown" || what == "hidden") {
            step.kind = what == "shown" ? Kind::ExpectShown : Kind::ExpectHidden;
            return wants(1, fmt::format("expect {} PATH", what));
        }
        if (what == "text") {
            step.kind = Kind::ExpectText;
            return wants(2, "expect text PATH \"TEXT\"");
        }
        if (what == "log" || what == "no-log") {
            step.kind = what == "log" ? Kind::ExpectLog : Kind::ExpectNoLog;
            return wants(1, fmt::format("expect {} \"TEXT\"", what));
        }
        return fmt::format("expects shown, hidden, text, log or no-log, not '{}'", what);
    }
    if (verb == "dump") {
        step.kind = Kind::Dump;
        return args.size() <= 1 ? std::string() : "wants 'dump [PATH]'";
    }
    if (verb == "screenshot") {
        step.kind = Kind::Screenshot;
        return wants(1, "screenshot FILE");
    }
    return fmt::format("unknown step '{}'", verb);
}

}  // namespace

std::string ScriptFailure::Message() const {
    if (line > 0) return fmt::format("script:{}: {}: {}", line, step, saw);
    return step.empty() ? fmt::format("script: {}", saw) : fmt::format("script: {}: {}", step, saw);
}

std::optional<Script> Script::Parse(std::string_view text, ScriptFailure& failure) {
    // Left in place, the mark would become part of the first word and make its verb unknown.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // the byte order mark some editors write
    Script script;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        ScriptStep step{};
        step.line = number;
        std::vector<std::string> words;
        std::string error;
        // Read runs only when there are words, and its result lands in error for the failure
        // below.
        if (!SplitWords(line, words, step.source, error) || (!words.empty() && !(error = Read(words, step)).empty())) {
            const auto first = line.find_first_not_of(" \t");
            // Taken from the raw line, comment included, because an unclosed quote makes
            // SplitWords return before it fills in the source.
            failure = {number, first == std::string::npos ? std::string() : line.substr(first), error};
            while (!failure.step.empty() && (failure.step.back() == '\r' || failure.step.back() == ' '))
                failure.step.pop_back();
            return std::nullopt;
        }
        if (!words.empty()) script.steps_.push_back(std::move(step));
    }
    if (script.steps_.empty()) {
        failure = {0, std::string(), "the script has no steps"};
        return std::nullopt;
    }
    return script;
}

std::optional<Script> Script::Load(const std::filesystem::path& file, ScriptFailure& failure) {
    // A script is a few hundred lines; a pipe or a huge file is refused rather than waited on.
    const auto read = engine::ReadNamedFile(file, engine::kStoreFileLimit);
    if (read.status != engine::StoreFileRead::Status::Read) {
        failure = {0, file.string(),
                   read.problem.empty() ? "the script cannot be read" : "the script cannot be read (" + read.problem + ")"};
        return std::nullopt;
    }
    auto script = Parse(read.text, failure);
    if (!script && failure.line == 0) failure.step = file.string();
    return script;
}

}  // namespace app
