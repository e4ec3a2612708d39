#include "engine/text/Localization.h"

#include "engine/io/Log.h"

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

const std::string* Lookup(const TextTable& table, std::string_view section, std::string_view key) {
    const auto s = table.find(section);
    if (s == table.end()) return nullptr;
    const auto k = s->second.find(key);
    return k == s->second.end() ? nullptr : &k->second;
}

// The text with its placeholders filled, or why it cannot be filled.
std::optional<std::string> Fill(std::string_view text, std::span<const std::string> arguments, std::string& problem) {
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
        i = close;
    }
    return out;
}

}  // namespace

Localization::Localization(const std::filesystem::path& tablesDir, std::string language)
    : tablesDir_(tablesDir), language_("EN") {
    language = UpperCase(std::move(language));
    if (language != language_ && !SetLanguage(language)) LogError("Localization: starting in {}", language_);
}

bool Localization::IsLanguageCode(std::string_view code) {
    if (code.empty() || code.size() > 8) return false;
    return std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c) || c == '_'; });
}

std::vector<std::string> Localization::LanguagesIn(const std::filesystem::path& tablesDir) {
    std::vector<std::string> codes;
    std::error_code error;
    for (std::filesystem::directory_iterator it(tablesDir, error), end; !error && it != end; it.increment(error)) {
        const auto& path = it->path();
        if (path.extension() != ".po") continue;
        auto code = path.stem().string();
        if (IsLanguageCode(code) && code == UpperCase(code)) codes.push_back(std::move(code));
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

bool Localization::SetLanguage(std::string code) {
    code = UpperCase(std::move(code));
    // Without any table there is nothing to judge by; the code's form still keeps it a name.
    const auto languages = this->languages();
    const bool known = IsLanguageCode(code) &&
                       (languages.empty() || std::find(languages.begin(), languages.end(), code) != languages.end());
    if (!known) {
        std::string list;
        for (const auto& language : languages) list += (list.empty() ? "" : ", ") + language;
        LogError("Localization: \"{}\" is not a language of the content ({}); the language stays {}", code,
                 list.empty() ? "none" : list, language_);
        return false;
    }
    if (code == language_) return true;
    language_ = std::move(code);
    onLanguageChanged.Invoke(language_);
    return true;
}

const TextTable& Localization::Table(const std::string& language) const {
    auto it = tables_.find(language);
    if (it == tables_.end()) it = tables_.emplace(language, ReadPoFile(tablesDir_ / (language + ".po"))).first;
    return it->second;
}

const std::string* Localization::FindIn(const std::string& language, std::string_view key,
                                        std::string_view section) const {
    const auto& table = Table(language);
    if (!section.empty())
        if (const auto* text = Lookup(table, section, key)) return text;
    return Lookup(table, "", key);
}

const std::string* Localization::Find(std::string_view key, std::string_view section) const {
    if (const auto* text = FindIn(language_, key, section)) return text;
    return language_ == "EN" ? nullptr : FindIn("EN", key, section);
}

bool Localization::FirstReport(std::string_view key, std::string_view section) const {
    return reported_.insert(fmt::format("{}\x1f{}\x1f{}", language_, section, key)).second;
}

std::string Localization::Get(std::string_view key, std::string_view section) const {
    if (const auto* text = FindIn(language_, key, section)) return *text;
    const auto where = section.empty() ? std::string() : fmt::format(" in section \"{}\" or the default section", section);
    if (language_ != "EN")
        if (const auto* english = FindIn("EN", key, section)) {
            if (FirstReport(key, section))
                LogWarning("Localization: no {} text for key \"{}\"{}; the English text is shown", language_, key, where);
            return *english;
        }
    if (FirstReport(key, section)) LogError("Localization: no {} text for key \"{}\"{}", language_, key, where);
    return std::string(key);
}

std::string Localization::GetSpriteKey(std::string_view key) const {
    const auto* sprite = Lookup(Table(language_), kSpriteSection, key);
    return sprite ? *sprite : std::string(key);
}

std::vector<std::string> Localization::languages() const { return LanguagesIn(tablesDir_); }

std::string Localization::FormatArguments(std::string_view text, std::span<const std::string> arguments) {
    std::string problem;
    if (auto filled = Fill(text, arguments, problem)) return *filled;
    LogError("Localization: cannot fill \"{}\": {}; the text is shown as it is", text, problem);
    return std::string(text);
}

}  // namespace engine
