/*
 * Works out the language, settings file and content folder from the system's surroundings. The
 * first two read variables through the lookup they are given, build a list of candidates in order
 * of preference and return the first that fits; the content folder is derived from the program's
 * path alone. An unset variable and an empty one are treated alike throughout.
 */
#include "app/AppEnvironment.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace app {
namespace {

// The cast to unsigned char is needed because toupper is undefined for negative char values other
// than EOF.
std::string Upper(std::string_view text) {
    std::string upper(text);
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// "fi_FI.UTF-8@euro" -> {"FI_FI", "FI"}; "C" -> {}.
std::vector<std::string> CodesOf(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    const auto underscore = locale.find('_');
    const std::string language = Upper(locale.substr(0, underscore));
    if (underscore == std::string_view::npos) return {language};
    return {language + "_" + Upper(locale.substr(underscore + 1)), language};
}

std::string_view Value(const Environment& environment, const char* name) {
    const char* value = environment(name);
    return value ? std::string_view(value) : std::string_view();
}

// A relative value becomes an empty path, which the callers take as "not set" and pass over.
std::filesystem::path Absolute(std::string_view value) {
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

const char* SystemEnvironment(const char* name) { return std::getenv(name); }

// With LANG=sv_FI.UTF-8, LANGUAGE=de:fi and the languages EN, FI and SV, the wanted list is de,
// fi, sv_FI.UTF-8. DE is not offered, so FI is returned before SV is tried.
std::string SystemLanguage(const std::vector<std::string>& languages, const Environment& environment) {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = Value(environment, name); !locale.empty()) break;
    std::vector<std::string_view> wanted;
    if (!CodesOf(locale).empty()) {
        std::string_view list = Value(environment, "LANGUAGE");
        while (!list.empty()) {
            const auto colon = list.find(':');
            wanted.push_back(list.substr(0, colon));
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
        wanted.push_back(locale);
    }
    for (const auto entry : wanted)
        for (const auto& code : CodesOf(entry))
            if (std::find(languages.begin(), languages.end(), code) != languages.end()) return code;
    return "EN";
}

std::filesystem::path XdgSettingsFile(const Environment& environment) {
    // HOME is consulted only when XDG_CONFIG_HOME gives no absolute path; with neither, the search
    // starts at the XDG_CONFIG_DIRS folders.
    std::vector<std::filesystem::path> folders;
    if (auto home = Absolute(Value(environment, "XDG_CONFIG_HOME")); !home.empty())
        folders.push_back(home);
    else if (auto user = Absolute(Value(environment, "HOME")); !user.empty())
        folders.push_back(user / ".config");
    std::string_view dirs = Value(environment, "XDG_CONFIG_DIRS");
    if (dirs.empty()) dirs = "/etc/xdg";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        if (auto folder = Absolute(dirs.substr(0, colon)); !folder.empty()) folders.push_back(folder);
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    }
    for (const auto& folder : folders) {
        std::error_code error;
        const auto file = folder / "learnapp" / "settings";
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

// Going up twice turns /usr/bin/learnapp into /usr, which gives /usr/share/learnapp if that is a
// folder. The fallback is returned without checking that it exists.
std::filesystem::path ContentFolder(const std::filesystem::path& program) {
    const auto prefix = program.parent_path().parent_path();
    std::error_code error;
    if (auto installed = prefix / "share" / "learnapp"; std::filesystem::is_directory(installed, error))
        return installed;
    return prefix / "content";
}

}  // namespace app
