#include "app/Options.h"

#include <charconv>
#include <fmt/format.h>

namespace app {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& value) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0;
}

}  // namespace

std::string Usage() {
    return "usage: learnapp [BUILD] [--headless] [--frames N] [--seed N] [--data-dir DIR] [--lang CODE] "
           "[--size WxH]";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = fmt::format("{} needs a value", argument);
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames") {
            long frames = 0;
            if (!value(text) || !ParseNumber(text, frames) || frames < 0) {
                if (error.empty()) error = fmt::format("--frames wants a count, not '{}'", text);
                return std::nullopt;
            }
            options.frames = frames;
        } else if (argument == "--seed") {
            if (!value(text) || !ParseNumber(text, options.seed)) {
                if (error.empty()) error = fmt::format("--seed wants a number, not '{}'", text);
                return std::nullopt;
            }
        } else if (argument == "--data-dir") {
            if (!value(text)) return std::nullopt;
            options.dataDir = text;
        } else if (argument == "--lang") {
            if (!value(options.language)) return std::nullopt;
        } else if (argument == "--size") {
            if (!value(text) || !ParseSize(text, options.width, options.height)) {
                if (error.empty()) error = fmt::format("--size wants WIDTHxHEIGHT, not '{}'", text);
                return std::nullopt;
            }
        } else if (!argument.starts_with("-") && i == 0) {
            options.build = argument;
        } else {
            error = fmt::format("unknown option '{}'", argument);
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace app
