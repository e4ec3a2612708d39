/*
 * Finds texts by section and key in the current language's table and fills numbered placeholders
 * in them. Tables are read on demand and kept in tables_, so switching language only changes which
 * one Table picks. Failed lookups and bad placeholders fall back to something that can be shown:
 * the key or the unfilled text.
 */
#include "engine/Localization.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view kSpriteSection = "Sprites";

std::string UpperCase(std::string code) {
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

// A missing section and a missing key both give null. The pointer leads into the table itself, so
// it is valid only as long as the table is.
const std::string* Lookup(const TextTable& table, std::string_view section, std::string_view key) {
    const auto s = table.find(section);
    if (s == table.end()) return nullptr;
    const auto k = s->second.find(key);
    return k == s->second.end() ? nullptr : &k->second;
}

// The text with its placeholders filled, or why it cannot be filled.
std::optional<std::string> Fill(std::string_view text, std::span<const std::string> arguments, std::string& problem) {
    // With the arguments "3" and "10", "{0} / {1}" becomes "3 / 10", while "{{0}}" becomes "{0}"
    // and uses no argument.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            problem = fmt::format("a '}}' without its '{{' at {}", i);
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const auto close = text.find('}', i + 1);
        if (close == std::string_view::npos) {
            problem = fmt::format("the '{{' at {} is never closed", i);
            return std::nullopt;
        }
        const auto inside = text.substr(i + 1, close - i - 1);
        std::size_t index = 0;
        // Parsing must use up everything between the braces: "{1x}" stops at the x and "{-1}" is
        // refused because the index is unsigned. A number too large for size_t still consumes its
        // digits, so it passes on to the range check below.
        const auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        if (inside.empty() || error == std::errc::invalid_argument || end != inside.data() + inside.size()) {
            problem = fmt::format("\"{{{}}}\" is not an argument number", inside);
            return std::nullopt;
        }
        if (error == std::errc::result_out_of_range || index >= arguments.size()) {
            problem = fmt::format("\"{{{}}}\" but only {} arguments", inside, arguments.size());
            return std::nullopt;
        }
        out += arguments[index];
        // Moves to the closing brace; the loop's own step then goes past it. Braces inside an
        // argument are therefore not read as placeholders.
        i = close;
    }
    return out;
}

}  // namespace

Localization::Localization(const std::filesystem::path& tablesDir, std::string language)
    : tablesDir_(tablesDir), language_(UpperCase(std::move(language))) {}

void Localization::SetLanguage(std::string code) {
    code = UpperCase(std::move(code));
    if (code == language_) return;
    // Set before the listeners are called, so that a listener asking for its texts gets the new
    // language.
    language_ = std::move(code);
    onLanguageChanged.Invoke(language_);
}

const TextTable& Localization::Table() const {
    auto it = tables_.find(language_);
    // The map keeps its elements in place and nothing here erases them, so a pointer from Find
    // stays good after a switch to another language.
    if (it == tables_.end()) it = tables_.emplace(language_, ReadPoFile(tablesDir_ / (language_ + ".po"))).first;
    return it->second;
}

const std::string* Localization::Find(std::string_view key, std::string_view section) const {
    const auto& table = Table();
    // An empty section skips this step, as the default section is itself stored under the empty
    // name.
    if (!section.empty())
        if (const auto* text = Lookup(table, section, key)) return text;
    return Lookup(table, "", key);
}

std::string Localization::Get(std::string_view key, std::string_view section) const {
    if (const auto* text = Find(key, section)) return *text;
    if (section.empty()) LogError("Localization: no {} text for key \"{}\"", language_, key);
    else LogError("Localization: no {} text for key \"{}\" in section \"{}\" or the default section", language_, key, section);
    return std::string(key);
}

std::string Localization::GetSpriteKey(std::string_view key) const {
    // Only the sprite section is searched. A key without an entry is a normal case, not an error,
    // so nothing is logged.
    const auto* sprite = Lookup(Table(), kSpriteSection, key);
    return sprite ? *sprite : std::string(key);
}

std::vector<std::string> Localization::languages() const {
    std::vector<std::string> codes;
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end and the list stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(tablesDir_, error))
        if (entry.path().extension() == ".po") codes.push_back(entry.path().stem().string());
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::string Localization::FormatArguments(std::string_view text, std::span<const std::string> arguments) {
    std::string problem;
    if (auto filled = Fill(text, arguments, problem)) return *filled;
    LogError("Localization: cannot fill \"{}\": {}; the text is shown as it is", text, problem);
    return std::string(text);
}

}  // namespace engine
