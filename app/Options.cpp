#include "app/Options.h"

#include "engine/Localization.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace app {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& value) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0;
}

}  // namespace

std::string Usage() {
    return fmt::format(
        "usage: learnapp [BUILD] [OPTIONS]\n"
        "  BUILD              letters (default), numbers or demo\n"
        "  --headless         no window: fixed frame time, as fast as the machine allows\n"
        "  --fullscreen       the desktop window covers the screen\n"
        "  --renderer MODE    the window's renderer: auto (default: OpenGL unless it is a software\n"
        "                     rasteriser, then SDL's software renderer), hardware or software\n"
        "  --frame-stats      when the window closes, log its frames, mean and 99th-percentile\n"
        "                     frame time and how many frames presented nothing new\n"
        "  --frames N         stop after N frames (with --script: N more frames after it)\n"
        "  --seed N           seed of every random generator (default: a fresh one, logged, so that\n"
        "                     --seed N replays the run)\n"
        "  --data-dir DIR     the persistent data folder (default: the XDG data folder)\n"
        "  --lang CODE        the language, one the content has: EN, FI, RU, JA (default EN)\n"
        "  --size WxH         the screen size the layouts see (default 1920x1080)\n"
        "  --script FILE      run the steps of an automation script, exit non-zero at the first failing one\n"
        "  --dump-tree        print the object tree as JSON at the end of the run\n"
        "  --screenshot FILE  save a PNG of the window at the end of the run (desktop only)\n"
        "  --tour DIR         visit every screen of the build and save a PNG of each into DIR (desktop only)\n"
        "  --log FILE         write every log line, with its kind, to FILE\n"
        "  --settings FILE    settings (outside addresses, ...) from a JSON object or key=value lines\n"
        "  --device-id ID     the device identifier the app reports\n"
        "  --autoplay         let the app play the game by itself\n"
        "  --mistakes P       share of wrong answers when autoplaying, 0 to 1 (default 0)\n"
        "  --help             this text\n"
        "Headless without --frames or --script, the letters and numbers builds play an autoplayed game\n"
        "(as with --autoplay) and end with it; a build that nothing drives (the demo) stops after {} frames.",
        kIdleHeadlessFrames);
}

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string text;
        // The option's value; a missing one is the error.
        auto value = [&]() {
            if (i + 1 >= arguments.size()) {
                error = fmt::format("{} needs a value", argument);
                return false;
            }
            text = arguments[++i];
            return true;
        };
        auto bad = [&](std::string_view wants) {
            if (error.empty()) error = fmt::format("{} wants {}, not '{}'", argument, wants, text);
            return std::nullopt;
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--frame-stats") {
            options.frameStats = true;
        } else if (argument == "--renderer") {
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
            if (!value() || !ParseSize(text, options.width, options.height)) return bad("WIDTHxHEIGHT");
        } else if (argument == "--mistakes") {
            if (!value() || !ParseNumber(text, options.mistakes) || !(options.mistakes >= 0 && options.mistakes <= 1))
                return bad("a share from 0 to 1");
        } else if (argument == "--lang") {
            if (!value() || !engine::Localization::IsLanguageCode(text)) return bad("a language code (letters and _)");
            options.language = text;
        } else if (argument == "--device-id") {
            if (!value() || text.empty()) return bad("an identifier");
            options.deviceId = text;
        } else if (argument == "--data-dir" || argument == "--script" || argument == "--screenshot" ||
                   argument == "--log" || argument == "--settings" || argument == "--tour") {
            if (!value() || text.empty()) return bad("a file name");
            if (argument == "--data-dir") options.dataDir = text;
            if (argument == "--script") options.script = text;
            if (argument == "--screenshot") options.screenshot = text;
            if (argument == "--tour") options.tour = text;
            if (argument == "--log") options.logFile = text;
            if (argument == "--settings") options.settingsFile = text;
        } else if (!argument.starts_with("-") && i == 0) {
            options.build = argument;
        } else {
            error = argument.starts_with("-") ? fmt::format("unknown option '{}'", argument)
                                              : fmt::format("unexpected word '{}' (the build comes first)", argument);
            return std::nullopt;
        }
    }
    return options;
}

std::string UnknownLanguage(const Options& options, const std::vector<std::string>& languages) {
    std::string code = options.language;
    for (auto& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (languages.empty() || std::find(languages.begin(), languages.end(), code) != languages.end()) return {};
    std::string list;
    for (const auto& language : languages) list += (list.empty() ? "" : ", ") + language;
    return fmt::format("--lang {}: the content has no such language (it has {})", options.language, list);
}

}  // namespace app
