// The sound service looks clips up by name ignoring case, so two lines of one script whose names
// differ only in case would leave one of them unheard (the Finnish "O" once said the name of Å).

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = LEARNAPP_SOURCE_CONTENT;

std::string CaseFolded(const std::string& text) {
    utf8proc_uint8_t* folded = nullptr;
    const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str()), 0, &folded,
                                     static_cast<utf8proc_option_t>(UTF8PROC_NULLTERM | UTF8PROC_CASEFOLD));
    if (length < 0) return text;
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(folded, &std::free);
    return {reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length)};
}

// "line N 'name' and line M 'Name'" for every pair of names in the script that differ in case only.
std::vector<std::string> NamesClashingIgnoringCase(const fs::path& script) {
    std::vector<std::string> clashes;
    std::map<std::string, std::pair<int, std::string>> seen;
    std::ifstream in(script);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const auto tab = line.find('\t', start);
        if (tab == std::string::npos) continue;
        auto name = line.substr(start, tab - start);
        name.erase(name.find_last_not_of(' ') + 1);
        const auto [first, fresh] = seen.try_emplace(CaseFolded(name), number, name);
        if (!fresh)
            clashes.push_back("line " + std::to_string(first->second.first) + " '" + first->second.second + "' and line " +
                              std::to_string(number) + " '" + name + "'");
    }
    return clashes;
}

TEST(ClipNames, AreUniqueIgnoringCaseInEveryScript) {
    int scripts = 0;
    for (const auto& game : fs::directory_iterator(kSource / "Audio")) {
        if (!game.is_directory()) continue;
        for (const auto& file : fs::directory_iterator(game.path())) {
            if (file.path().extension() != ".tsv") continue;
            ++scripts;
            for (const auto& clash : NamesClashingIgnoringCase(file.path()))
                ADD_FAILURE() << file.path().string() << ": " << clash;
        }
    }
    EXPECT_GE(scripts, 8) << "expected the voice and sound scripts under " << (kSource / "Audio").string();
}

TEST(ClipNames, TheCheckSeesNamesThatDifferOnlyInCase) {
    testing_support::TempDir dir;
    const auto script = dir / "FI.tsv";
    std::ofstream(script) << "# O\tcomment\nO\too\nao\truotsalainen oo\no\tsomething else\n"
                             "стул\tstool\nph_O\t[['o]]\nСТУЛ\tstool again\n";
    const std::vector<std::string> expected{"line 2 'O' and line 4 'o'", "line 5 'стул' and line 7 'СТУЛ'"};
    EXPECT_EQ(NamesClashingIgnoringCase(script), expected);
}

}  // namespace
