// What the program takes from the system: the language from the locale, the settings file from
// the XDG config folders, the content folder beside the program.

#include "app/AppEnvironment.h"
#include "tests/support/TestWorld.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace {

using testing_support::TempDir;

// An environment of just these variables.
app::Environment Only(std::map<std::string, std::string> variables) {
    // The map moves into the returned function, so a pointer it hands out stays valid as long as
    // that function object lives. A name that is not in the map gives null, as getenv does, while
    // one set to "" gives an empty string, and the cases below use both.
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
}

TEST(SystemLanguage, TheLocaleChoosesALanguageTheContentHasElseEnglish) {
    // SV_FI stands here with its territory and there is no plain SV, so sv_FI.UTF-8 must match on
    // both parts once the encoding is cut off. For fi_FI there is no FI_FI, and the language alone
    // finds FI.
    const std::vector<std::string> content = {"EN", "FI", "JA", "RU", "SV_FI"};
    struct Case {
        std::map<std::string, std::string> environment;
        std::string language;
    };
    // LC_ALL beats LC_MESSAGES, which beats LANG. LANGUAGE counts only beside a locale that is set
    // and is not C: with en_US, the list de:fi:ru passes over de and gives FI.
    const std::vector<Case> cases = {
        {{{"LANG", "fi_FI.UTF-8"}}, "FI"},
        {{{"LANG", "fi"}}, "FI"},
        {{{"LANG", "ja_JP.eucJP@x"}}, "JA"},
        {{{"LANG", "sv_FI.UTF-8"}}, "SV_FI"},      // language and territory first
        {{{"LANG", "de_DE.UTF-8"}}, "EN"},         // a language the content lacks
        {{{"LANG", "C.UTF-8"}}, "EN"},
        {{}, "EN"},
        {{{"LANG", "fi_FI.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, "RU"},
        {{{"LANG", "fi_FI.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "JA"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:fi:ru"}}, "FI"},  // the first the content has
        {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "de"}}, "RU"},        // none: the locale's own
        {{{"LANG", "C"}, {"LANGUAGE", "fi"}}, "EN"},                  // the C locale ignores LANGUAGE
        {{{"LANGUAGE", "fi"}}, "EN"},
        {{{"LANG", ""}, {"LC_MESSAGES", "fi_FI"}}, "FI"},             // an empty variable is unset
    };
    for (const auto& c : cases) {
        std::string words;
        for (const auto& [name, value] : c.environment) words += name + "=" + value + " ";
        EXPECT_EQ(app::SystemLanguage(content, Only(c.environment)), c.language) << words;
    }
}

TEST(XdgSettings, TheUserFolderComesBeforeTheSystemFoldersAndMissingFilesAreSkipped) {
    TempDir dir;
    // Returns the path it wrote, which is then the answer a case expects. The folders "first" and
    // "none" are never written, so they stand for places without a settings file.
    const auto write = [&](const std::filesystem::path& folder) {
        std::filesystem::create_directories(dir / folder / "learnapp");
        std::ofstream(dir / folder / "learnapp" / "settings") << "webTimeout=3\n";
        return dir / folder / "learnapp" / "settings";
    };
    const auto user = write("user");
    const auto home = write("home/.config");
    const auto second = write("second");
    const std::string root = dir.path().string();
    struct Case {
        std::map<std::string, std::string> environment;
        std::filesystem::path file;
    };
    // A relative XDG_CONFIG_HOME is ignored and HOME/.config is used in its place. In the fourth
    // case the search goes past "none" and "first" to reach "second"; in the last one nothing is
    // found and the path is empty.
    const std::vector<Case> cases = {
        {{{"XDG_CONFIG_HOME", root + "/user"}, {"HOME", root + "/home"}}, user},
        {{{"HOME", root + "/home"}}, home},
        {{{"XDG_CONFIG_HOME", "relative/user"}, {"HOME", root + "/home"}}, home},
        {{{"XDG_CONFIG_HOME", root + "/none"}, {"XDG_CONFIG_DIRS", root + "/first:" + root + "/second"}}, second},
        {{{"XDG_CONFIG_HOME", root + "/none"}, {"XDG_CONFIG_DIRS", root + "/first"}}, {}},
    };
    for (const auto& c : cases) {
        std::string words;
        for (const auto& [name, value] : c.environment) words += name + "=" + value + " ";
        EXPECT_EQ(app::XdgSettingsFile(Only(c.environment)), c.file) << words;
    }
}

TEST(ContentFolder, AnInstalledProgramReadsShareLearnappABuiltOneItsBuildsContent) {
    TempDir dir;
    // Only the installed content folder is made. The built program is still answered with
    // build/content, so that path is given without the folder having to exist.
    std::filesystem::create_directories(dir / "usr" / "share" / "learnapp");
    EXPECT_EQ(app::ContentFolder(dir / "usr" / "bin" / "learnapp"), dir / "usr" / "share" / "learnapp");
    EXPECT_EQ(app::ContentFolder(dir / "build" / "app" / "learnapp"), dir / "build" / "content");
}

}  // namespace
