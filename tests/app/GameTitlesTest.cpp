// The games' titles read in the current language wherever they stand: the numbers menu, the
// letters menu and the launcher's tiles.

#include "content/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "parents/launcher/buttonVisibility.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Each row pairs a language code with the two titles expected in it, and one parameterised test
// compares them with what three builds display. Open starts a build in the row's language, TextOf
// reads a label below its canvas, and the launcher's tiles are read directly from their
// components. The builds share one world slot, so a reference returned by Open holds only until
// the next call.
struct Titles {
    const char* language;
    const char* letters;
    const char* numbers;
};

class GameTitles : public ::testing::TestWithParam<Titles> {
protected:
    // The build's screen `screen`, a few frames after it was asked for.
    testing_support::TestWorld& Open(const char* build, int screen) {
        engine::EngineConfig config;
        config.language = GetParam().language;
        // Destroys the previous world before building the next; the test can reuse the slot
        // because TextOf returns a copy of the text.
        world_.emplace(config);
        EXPECT_TRUE(content::Install(world_->engine(), build));
        world_->engine().LoadScreen(screen);
        world_->Frames(5);
        return *world_;
    }
    static std::string TextOf(testing_support::TestWorld& world, const char* name) {
        auto* canvas = world->FindWithTag("Canvas");
        auto* object = canvas ? canvas->FindDeep(name) : nullptr;
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        // A missing canvas, object or text component gives "(no Title)" for the name "Title", so
        // the comparison fails with the name in its message instead of dereferencing null.
        return text ? text->text : std::string("(no ") + name + ")";
    }

private:
    std::optional<testing_support::TestWorld> world_;
};

TEST_P(GameTitles, ReadInTheLanguageOnTheMenusAndTheLauncherTiles) {
    const auto& titles = GetParam();
    EXPECT_EQ(TextOf(Open("numbers", 1), "FullTitle"), titles.numbers);
    EXPECT_EQ(TextOf(Open("letters", 0), "Title"), titles.letters);
    auto& launcher = Open("launcher", 0);
    int tiles = 0;
    for (auto* tile : launcher->FindObjectsOfType<parents::buttonVisibility>()) {
        ASSERT_TRUE(tile->gameLabel);
        if (tile->gameId != "letterloop" && tile->gameId != "numberloop") continue;
        EXPECT_EQ(tile->gameLabel->text, tile->gameId == "letterloop" ? titles.letters : titles.numbers) << tile->gameId;
        ++tiles;
    }
    // Without this count the loop would also pass if the launcher had no tile for either game.
    EXPECT_EQ(tiles, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, GameTitles,
                         ::testing::Values(Titles{"EN", "Letterloop", "Numberloop"}, Titles{"FI", "Kirjainjuna", "Numerojuna"},
                                           Titles{"RU", "Буквенный поезд", "Числовой поезд"},
                                           Titles{"JA", "もじの きしゃ", "かずの きしゃ"}),
                         [](const auto& param) { return std::string(param.param.language); });

}  // namespace
