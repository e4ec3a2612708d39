// The built content folder holds everything the source content folder promises: a readable clip
// for every line of every voice and sound script, every localisation table (parsing cleanly)
// and the fonts. This is where a clip missing anywhere in the project shows up.

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/text/PoFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = LEARNAPP_SOURCE_CONTENT;

fs::path BuiltContent() {
    const char* root = std::getenv("LEARNAPP_CONTENT");
    return root ? fs::path(root) : fs::path();
}

std::string Trim(std::string text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

struct ScriptLine {
    int number = 0;
    std::string name;
};

// The lines of a script as tools/clips.sh reads them: blank and '#' lines skipped, the name is
// what comes before the first tab.
std::vector<ScriptLine> ReadScript(const fs::path& script) {
    std::vector<ScriptLine> lines;
    std::ifstream in(script);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const auto tab = line.find('\t');
        lines.push_back({number, tab == std::string::npos ? trimmed : Trim(line.substr(0, tab))});
    }
    return lines;
}

// Every script of the source tree: Audio/<Game>/<name>.tsv, sorted.
std::vector<fs::path> Scripts() {
    std::vector<fs::path> scripts;
    for (const auto& game : fs::directory_iterator(kSource / "Audio")) {
        if (!game.is_directory()) continue;
        for (const auto& file : fs::directory_iterator(game.path()))
            if (file.path().extension() == ".tsv") scripts.push_back(file.path());
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

bool IsSoundScript(const fs::path& script) {
    return script.stem() == "SFX" || script.stem() == "Music";
}

// The clip path (under the content root, without ".wav") that a script line becomes.
std::string ClipPath(const fs::path& script, const std::string& name) {
    const auto game = script.parent_path().filename().string();
    const auto stem = script.stem().string();
    if (IsSoundScript(script)) return "Audio/" + game + "/" + stem + "/" + name;
    return "Audio/" + game + "/" + stem + "/" + name + "_" + stem;
}

// Loads the clip of every line of the scripts chosen; names script, line and clip for each miss.
int CheckClips(bool sounds) {
    engine::Resources resources(BuiltContent());
    int checked = 0;
    for (const auto& script : Scripts()) {
        if (IsSoundScript(script) != sounds) continue;
        for (const auto& line : ReadScript(script)) {
            const auto path = ClipPath(script, line.name);
            std::string logged;
            const auto listening = engine::Log::Listen([&](engine::LogKind, std::string_view text) { logged = text; });
            const auto* clip = resources.LoadClip(path);
            if (!clip) {
                ADD_FAILURE() << script.string() << ":" << line.number << ": clip '" << line.name << "' has no readable "
                              << path << ".wav in the built content (" << logged << ")";
            } else {
                EXPECT_GT(clip->length, 0) << script.string() << ":" << line.number << ": clip '" << line.name
                                           << "' is empty (" << clip->file.string() << ")";
            }
            ++checked;
        }
    }
    return checked;
}

TEST(BuiltContent, EveryVoiceScriptLineHasItsClip) {
    ASSERT_FALSE(BuiltContent().empty()) << "LEARNAPP_CONTENT is not set";
    EXPECT_GT(CheckClips(false), 0) << "no voice script line found under " << kSource.string();
}

TEST(BuiltContent, EverySoundScriptLineHasItsClip) {
    ASSERT_FALSE(BuiltContent().empty()) << "LEARNAPP_CONTENT is not set";
    EXPECT_GT(CheckClips(true), 0) << "no sound script line found under " << kSource.string();
}

TEST(BuiltContent, EveryLocalisationTableIsCopiedAndParsesCleanly) {
    ASSERT_FALSE(BuiltContent().empty()) << "LEARNAPP_CONTENT is not set";
    int tables = 0;
    for (const auto& file : fs::directory_iterator(kSource / "loc")) {
        if (file.path().extension() != ".po") continue;
        ++tables;
        const auto built = BuiltContent() / "loc" / file.path().filename();
        std::ifstream source(file.path()), copy(built);
        std::stringstream sourceText, copyText;
        sourceText << source.rdbuf();
        copyText << copy.rdbuf();
        EXPECT_EQ(copyText.str(), sourceText.str()) << built.string() << " is not a current copy of " << file.path().string();

        std::vector<std::string> problems;
        const auto listening = engine::Log::Listen([&](engine::LogKind kind, std::string_view text) {
            if (kind != engine::LogKind::Message) problems.emplace_back(text);
        });
        engine::ReadPoFile(built);
        for (const auto& problem : problems) ADD_FAILURE() << file.path().string() << ": " << problem;
    }
    EXPECT_GE(tables, 4) << "expected the tables of EN, FI, RU and JA under " << (kSource / "loc").string();
}

TEST(BuiltContent, FontsAreAtTheirFixedPlaces) {
    ASSERT_FALSE(BuiltContent().empty()) << "LEARNAPP_CONTENT is not set";
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "ipag.ttf"}) {
        const auto file = BuiltContent() / "fonts" / font;
        std::error_code error;
        EXPECT_GT(fs::file_size(file, error), 0u) << file.string() << " is missing";
    }
}

}  // namespace
