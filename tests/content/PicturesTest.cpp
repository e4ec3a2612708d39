// Every picture of a thing that the content can ask for (word pictures of every language's
// lists, memory cards of every language, gifts, the numbers game's animals and food) is a real
// picture in the built content, found the way the game finds it: by atlas and sprite name.

#include "content/PictureNames.h"
#include "engine/io/Resources.h"
#include "engine/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = LEARNAPP_SOURCE_CONTENT;

fs::path BuiltContent() {
    const char* root = std::getenv("LEARNAPP_CONTENT");
    return root ? fs::path(root) : fs::path();
}

TEST(Pictures, EveryNameInUseHasARealPictureInTheBuiltContent) {
    ASSERT_FALSE(BuiltContent().empty()) << "LEARNAPP_CONTENT is not set";
    const auto names = content::PictureNamesInUse(kSource / "loc");
    std::map<std::string, std::vector<std::string>> byAtlas;
    for (const auto& name : names) byAtlas[name.atlas].push_back(name.sprite);

    engine::Resources resources(BuiltContent());
    for (const auto& [atlasName, sprites] : byAtlas) {
        const auto& atlas = resources.RegisterAtlas(atlasName, sprites, {256, 256});
        for (const auto& name : names) {
            if (name.atlas != atlasName) continue;
            const auto* sprite = atlas.GetSprite(name.sprite);
            ASSERT_NE(sprite, nullptr);
            EXPECT_FALSE(sprite->picture.empty())
                << atlasName << "/" << name.sprite << " (" << name.why << ") is drawn as a placeholder";
        }
    }
}

TEST(Pictures, EveryLanguageListsItsOwnWordsAndCards) {
    // Each language's drag-letters lists and memory cards are part of what is checked, so a
    // Finnish or Japanese word without its picture cannot slip through.
    const auto names = content::PictureNamesInUse(kSource / "loc");
    for (const char* language : {"EN.po", "FI.po", "RU.po", "JA.po"}) {
        int words = 0;
        int cards = 0;
        for (const auto& name : names) {
            if (name.why.rfind(language, 0) != 0) continue;
            if (name.atlas == "WordPictures") ++words;
            if (name.atlas == "MemoryCards") ++cards;
        }
        EXPECT_GE(words, 15) << language;
        EXPECT_EQ(cards, 9) << language;
    }
}

TEST(Pictures, TheTableNamesEachPictureOnce) {
    const auto rows = content::ReadPictureTable(kSource / "pictures" / "pictures.tsv");
    EXPECT_TRUE(rows.count("WordPictures/COW"));
    EXPECT_TRUE(rows.count("MemoryCards/к_кот"));
    EXPECT_TRUE(content::ReadPictureTable(kSource / "no-such-table.tsv").empty());
}

}  // namespace
