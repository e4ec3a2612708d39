// The letter pictures are found by asset name, but a placeholder must show the letter a child
// sees: в for "c1", Ä for "AE".

#include "content/letters/tasks/TaskSprites.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(TaskSprites, LetterPicturesReadTheLetterInLowerCaseNotItsAssetName) {
    testing_support::TestWorld world;
    const auto& atlas = content::RegisterAlphabetAtlas(world.engine());
    const struct {
        const char* sprite;
        const char* caption;
    } cases[] = {{"c1", "в"}, {"a1", "а"}, {"zg", "ё"}, {"zf", "я"}, {"AE", "ä"}, {"OE", "ö"}, {"A", "a"}, {"W", "w"}};
    for (const auto& c : cases) {
        const auto* sprite = atlas.GetSprite(c.sprite);
        ASSERT_TRUE(sprite) << c.sprite;
        EXPECT_EQ(sprite->caption, c.caption) << c.sprite;
    }
}

}  // namespace
