/*
 * Turns the command line into an Options value and produces the texts around it: help, version and
 * one-line errors. ParseOptions goes through the words once, from left to right, and stops at the
 * first error. The option table feeds both the help text and the remedy at the end of an error, so
 * an option needs an entry there as well as a branch in the parser. Build and language names are
 * compared with the content's lists in separate functions, which take those lists from the caller.
 */
#include "app/Options.h"

#include "content/Registry.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>
#include <string_view>

#ifndef LEARNAPP_VERSION
#error "LEARNAPP_VERSION is set by app/CMakeLists.txt from the project's version"
#endif

namespace app {
namespace {

// Every option as --help shows it; an error's remedy is the option's line of this table.
struct OptionHelp {
    std::string_view name;
    std::string_view value;  // empty: a switch without a value
    std::string_view text;   // lines after the first are indented under it
};

// The order here is the order in the help text. The value word also decides the remedy: an empty
// one makes the option a switch there.
constexpr OptionHelp kOptionHelp[] = {
    {"--headless", "", "no window: fixed frame time, as fast as the machine allows"},
    {"--fullscreen", "", "the desktop window covers the screen (F11 toggles it)"},
    {"--renderer", "MODE", "the window's renderer: auto (default: OpenGL unless it is a software\n"
                           "rasteriser, then SDL's software renderer), hardware or software"},
    {"--frame-stats", "", "when the window closes, log its frames, mean and 99th-percentile\n"
                          "frame time and how many frames presented nothing new"},
    {"--frames", "N", "stop after N frames (with --script: N more frames after it)"},
    {"--seed", "N", "seed of every random generator (default: a fresh one, logged, so that\n"
                    "--seed N replays the run)"},
    {"--data-dir", "DIR", "the persistent data folder (default: the XDG data folder; an autoplayed\n"
                          "game plays in a temporary one)"},
    {"--lang", "CODE", "the language, one the content has: EN, FI, RU, JA (default: the last one\n"
                       "chosen in the app, else the system's: LANGUAGE, LC_ALL, LC_MESSAGES, LANG;\n"
                       "else EN)"},
    {"--size", "WxH", "the screen size the layouts see (default 1920x1080)"},
    {"--script", "FILE", "run the steps of an automation script, exit 1 at the first failing one"},
    {"--dump-tree", "", "print the object tree as JSON at the end of the run"},
    {"--screenshot", "FILE", "save a PNG of the window at the end of the run (desktop only)"},
    {"--tour", "DIR", "visit every screen of the build and save a PNG of each into DIR (desktop only)"},
    {"--log", "FILE", "write every log line, with its kind, to FILE"},
    {"--settings", "FILE", "settings (outside addresses, ...) from a JSON object or key=value lines\n"
                           "(default: $XDG_CONFIG_HOME/learnapp/settings, else learnapp/settings in\n"
                           "one of $XDG_CONFIG_DIRS, when there is one)"},
    {"--device-id", "ID", "the device identifier the app reports"},
    {"--autoplay", "", "let the app play the game by itself"},
    {"--mistakes", "P", "share of wrong answers when autoplaying, 0 to 1 (default 0)"},
    {"--games", "N", "games the autoplayer plays one after another before the run ends\n"
                     "(default 1)"},
    {"--version", "", "the program's name and version"},
    {"--help", "", "this text"},
};

const OptionHelp* FindHelp(std::string_view name) {
    for (const auto& option : kOptionHelp)
        if (option.name == name) return &option;
    return nullptr;
}

// Ends an error with what to type. "--seed" gives "write --seed N or --seed=N", "--headless" gives
// "write --headless alone", and a name outside the table points to --help.
std::string Remedy(std::string_view name) {
    const auto* option = FindHelp(name);
    if (!option) return "learnapp --help lists the options";
    if (option->value.empty()) return fmt::format("write {} alone", option->name);
    return fmt::format("write {0} {1} or {0}={1}", option->name, option->value);
}

// Accepts the text only if the number fills it completely: "12x" fails because parsing stops at
// the x, and a leading space or plus sign fails too. A number too large for T is reported through
// ec. An unsigned T takes no minus sign, so "-1" is refused as a seed.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Splits at the first 'x', so "1920x1080" gives 1920 and 1080, while "1920x1080x2" fails on its
// second half, "1080x2". Width may already be overwritten when this returns false, so the caller
// must discard the result then.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0;
}

std::string List(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

}  // namespace

std::string Usage() {
    std::string builds;
    for (const auto& build : content::Builds())
        builds += (builds.empty() ? "" : ", ") + build + (build == Options{}.build ? " (default)" : "");
    std::string text = fmt::format(
        "Usage: learnapp [BUILD] [OPTIONS]\n"
        "A learning app for pre-school children: letters and numbers games, a parents' area\n"
        "behind an arithmetic gate.\n\n"
        "  BUILD              the app to start: {}\n",
        builds);
    for (const auto& option : kOptionHelp) {
        // The left column, such as "--seed N".
        const std::string head = option.value.empty() ? std::string(option.name)
                                                      : fmt::format("{} {}", option.name, option.value);
        std::string_view rest = option.text;
        bool first = true;
        // Takes one line of the description per turn. The first is printed beside the option and
        // the later ones beside an empty head, padded to the same 19 characters, so they line up.
        // A longer head would push its first line out of the column; the longest now,
        // "--screenshot FILE", has 17.
        while (!rest.empty()) {
            const auto end = rest.find('\n');
            const auto line = rest.substr(0, end);
            text += fmt::format("  {:<19}{}\n", first ? head : "", line);
            first = false;
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    // The frame count and exit codes come from the header's constants, so the help cannot drift
    // from them. The text ends without a line break.
    text += fmt::format(
        "Every option with a value also takes it after '=' (--seed=7).\n"
        "Headless without --frames or --script, the letters and numbers builds play an autoplayed game\n"
        "(as with --autoplay) and end with it; a build that nothing drives (the demo) stops after {} frames.\n"
        "In the window: F11 toggles full screen; Ctrl+Q quits once a grown-up answers the arithmetic question\n"
        "(Escape is the back key and never leaves a game).\n\n"
        "Exit status:\n"
        "  0   the run went as asked\n"
        "  {}   a script step failed, the autoplayed game got stuck, no window could open (without\n"
        "      --headless) or the app could not start\n"
        "  {}   a command-line error (one line names the option and what to write)",
        kIdleHeadlessFrames, kExitFailed, kExitUsage);
    return text;
}

std::string VersionLine() { return fmt::format("learnapp {}", LEARNAPP_VERSION); }

// Each word either sets a field or ends the parse with an error. A repeated option overwrites the
// earlier value, and --help does not stop the parse, so a bad word after it is still an error. The
// caller must pass in an empty error text, since an existing one would be kept in place of a
// message about a wrong value.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        // --name=value: the value is the text after the first '='.
        std::optional<std::string> attached;
        // "--seed=7" becomes the name "--seed" and the attached value "7". Only the first '='
        // splits, so "--log=a=b" names the file "a=b".
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != std::string::npos) {
            attached = argument.substr(equals + 1);
            argument.resize(equals);
        }
        std::string text;
        // The option's value; a missing one is the error.
        auto value = [&]() {
            if (attached) {
                text = *attached;
                // Marks the value as used; one still attached after the branches belongs to a
                // switch.
                attached.reset();
                return true;
            }
            if (i + 1 >= arguments.size()) {
                error = fmt::format("{} needs a value: {}", argument, Remedy(argument));
                return false;
            }
            // Moves the loop's index as well, so the value is not read again as an option. The
            // word is taken whatever it looks like: in "--frames -1" the "-1" gets as far as the
            // range check and is refused there.
            text = arguments[++i];
            return true;
        };
        auto bad = [&](std::string_view wants) {
            // When value() has failed, its "needs a value" message is already in place and says
            // more than this one would.
            if (error.empty()) error = fmt::format("{} wants {}, not '{}': {}", argument, wants, text, Remedy(argument));
            return std::nullopt;
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--frame-stats") {
            options.frameStats = true;
        } else if (argument == "--renderer") {
            // The order matters here and in the branches below: value() fills the text that the
            // later conditions read.
            if (!value() || (text != "auto" && text != "hardware" && text != "software"))
                return bad("auto, hardware or software");
            options.renderer = text;
        } else if (argument == "--dump-tree") {
            options.dumpTree = true;
        } else if (argument == "--autoplay") {
            options.autoplay = true;
        } else if (argument == "--frames") {
            long frames = 0;
            if (!value() || !ParseNumber(text, frames) || frames < 0) return bad("a count of frames");
            options.frames = frames;
        } else if (argument == "--seed") {
            std::uint64_t seed = 0;
            if (!value() || !ParseNumber(text, seed)) return bad("a whole number");
            options.seed = seed;
        } else if (argument == "--size") {
            // The size goes straight into the options; a half-written one is never returned,
            // because a failure ends the parse.
            if (!value() || !ParseSize(text, options.width, options.height)) return bad("WIDTHxHEIGHT");
        } else if (argument == "--mistakes") {
            // Written as a negated range because "nan" parses as a number and fails every
            // comparison: it is refused here, whereas a test for below 0 or above 1 would let it
            // through.
            if (!value() || !ParseNumber(text, options.mistakes) || !(options.mistakes >= 0 && options.mistakes <= 1))
                return bad("a share from 0 to 1");
        } else if (argument == "--games") {
            if (!value() || !ParseNumber(text, options.games) || options.games < 1) return bad("a count of games, 1 or more");
        } else if (argument == "--lang") {
            // Checks only the form of the code; whether the content has the language is for
            // UnknownLanguage to say.
            if (!value() || !engine::Localization::IsLanguageCode(text)) return bad("a language code (letters and _)");
            options.language = text;
            options.languageGiven = true;
        } else if (argument == "--device-id") {
            if (!value() || text.empty()) return bad("an identifier");
            options.deviceId = text;
        } else if (argument == "--data-dir" || argument == "--script" || argument == "--screenshot" ||
                   argument == "--log" || argument == "--settings" || argument == "--tour") {
            // An empty value can come from "--log=" or from an empty word. It is refused because
            // an empty path elsewhere means that the option was not given.
            if (!value() || text.empty()) return bad("a file name");
            if (argument == "--data-dir") options.dataDir = text;
            if (argument == "--script") options.script = text;
            if (argument == "--screenshot") options.screenshot = text;
            if (argument == "--tour") options.tour = text;
            if (argument == "--log") options.logFile = text;
            if (argument == "--settings") options.settingsFile = text;
        } else if (!argument.starts_with("-") && i == 0) {
            // Only the very first word can be the build: "numbers --seed 7" works, "--seed 7
            // numbers" is an error. Any name is accepted here and checked later by UnknownBuild.
            options.build = argument;
        } else {
            // The argument has already lost any "=value", so the message names the option alone.
            error = argument.starts_with("-")
                        ? fmt::format("unknown option '{}': {}", argument, Remedy(argument))
                        : fmt::format("unexpected word '{}': the build comes first (learnapp BUILD [OPTIONS])", argument);
            return std::nullopt;
        }
        // A value nobody took: "--headless=1" ends here with "--headless takes no value: write
        // --headless alone".
        if (attached) {
            error = fmt::format("{} takes no value: {}", argument, Remedy(argument));
            return std::nullopt;
        }
    }
    return options;
}

std::string UnknownBuild(const Options& options, const std::vector<std::string>& builds) {
    // The comparison is exact, so unlike a language code a build name must be written in the
    // content's own case.
    if (std::find(builds.begin(), builds.end(), options.build) != builds.end()) return {};
    return fmt::format("unknown build '{}': write one of {} as the first word", options.build, List(builds));
}

std::string UnknownLanguage(const Options& options, const std::vector<std::string>& languages) {
    std::string code = options.language;
    // Compares in upper case, so "--lang fi" finds "FI"; the entries of the list must therefore be
    // upper case themselves. The message still shows the code as the user typed it. The cast to
    // unsigned char is needed because toupper is undefined for negative values.
    for (auto& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (languages.empty() || std::find(languages.begin(), languages.end(), code) != languages.end()) return {};
    return fmt::format("--lang {}: the content has no such language (it has {}): write --lang CODE with one of them",
                       options.language, List(languages));
}

}  // namespace app
