/*
 * Reads named strings from a settings file in one of two formats and answers look-ups by key.
 * Settings::Load reads the file, picks the format from the start of the text and lets ReadJson or
 * ReadLines fill a fresh Settings. Both readers may stop halfway with some keys already set, so
 * Load returns the object only when they succeed and an empty one otherwise. Values are kept as
 * text whatever the format, and GetNumber parses on demand.
 */
#include "engine/io/Settings.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Log.h"
#include "engine/text/JsonLimits.h"
#include "engine/text/Utf8.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
    // The carriage return is in the set because std::getline leaves it at the end of a line in
    // files with Windows line endings.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool ReadJson(const std::string& text, Settings& settings, std::string& error) {
    // Settings are one level deep; a deeper file is refused before anything recurses into it.
    std::string problem;
    const auto json = ParseOutsideJson(text, &problem);
    if (json.is_discarded() || !json.is_object()) {
        // This relies on the wording of ParseOutsideJson, whose message for too deep a file is
        // recognised by its first word. If that wording changes, the log falls back to the general
        // reason.
        error = problem.starts_with("nested") ? problem : "not a JSON object";
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) settings.Set(key, value.get<std::string>());
        else if (value.is_number() || value.is_boolean()) settings.Set(key, JsonValueText(value));
        else {
            // One null, array or object fails the whole file, not just its key.
            error = "the value of \"" + key + "\" is not a string, number or boolean";
            return false;
        }
    }
    return true;
}

bool ReadLines(const std::string& text, Settings& settings, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    // The count goes up for skipped lines too, so the number in a message matches what an editor
    // shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const auto equals = trimmed.find('=');
        if (equals == std::string_view::npos || Trim(trimmed.substr(0, equals)).empty()) {
            error = "line " + std::to_string(number) + " is not key=value";
            return false;
        }
        const auto key = Trim(trimmed.substr(0, equals));
        const auto value = Trim(trimmed.substr(equals + 1));
        // Every text inside the app is UTF-8 (a JSON writer would refuse anything else).
        if (!IsUtf8(key) || !IsUtf8(value)) {
            LogError("Settings file: line {} is not UTF-8; it is left out", number);
            continue;
        }
        // The views point into line, which the next getline overwrites, so the setting gets its
        // own copies. A key that comes twice keeps its last value.
        settings.Set(std::string(key), std::string(value));
    }
    return true;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    // Bounded, and a pipe in the file's place is refused rather than waited on.
    auto read = ReadNamedFile(file, kStoreFileLimit);
    if (read.status != StoreFileRead::Status::Read) {
        LogError("Settings file {} cannot be read{}; using no settings", file.string(),
                 read.problem.empty() ? "" : " (" + read.problem + ")");
        return {};
    }
    std::string text = std::move(read.text);
    // This must happen before the format is chosen, because the mark would hide an opening brace
    // and a JSON file would be read as lines.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);  // the byte order mark some editors write
    Settings settings;
    std::string error;
    const bool json = Trim(text).starts_with("{");
    if (!(json ? ReadJson(text, settings, error) : ReadLines(text, settings, error))) {
        LogError("Settings file {} is damaged ({}); using no settings", file.string(), error);
        return {};
    }
    return settings;
}

const std::string& Settings::Get(std::string_view key) const {
    // Static because a reference is returned and must outlive the call. An unset key and one set
    // to nothing look the same here; Has tells them apart.
    static const std::string empty;
    const auto found = values_.find(key);
    return found == values_.end() ? empty : found->second;
}

std::optional<double> Settings::GetNumber(std::string_view key) const {
    const auto& text = Get(key);
    if (text.empty()) return std::nullopt;
    double value = 0;
    // from_chars ignores the locale, so the decimal sign is a point on every system. It stops at
    // the first character that does not fit, hence the check of end: "12px" stops at the p and is
    // refused. It also accepts "inf" and "nan", which isfinite turns away.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        LogError("Setting {} is not a number: \"{}\"; it is left out", key, text);
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
