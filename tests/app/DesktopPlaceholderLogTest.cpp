// The window says once per sprite that it drew its placeholder (a picture the content lacks), so
// a run's log lists every missing picture it showed, and a picture with its file says nothing.
#if LEARNAPP_HAS_DESKTOP

#include "engine/io/Resources.h"
#include "tests/app/DesktopWorld.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopPlaceholderLog, OneLinePerSpriteTheFirstTimeItIsDrawnAsItsPlaceholder) {
    testing_support::DesktopWorld world;
    ASSERT_TRUE(world.frontEnd) << "no window";
    std::filesystem::create_directories(world.content / "pictures/Things");
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(picture, (world.content / "pictures/Things/pic.png").c_str()), 0);
    SDL_FreeSurface(picture);
    const auto& atlas = world->resources().RegisterAtlas("Things", {"pic", "K", "L"}, {200, 200});
    testing_support::LogCapture log;

    auto& canvas = world.AddCanvas();
    world.AddImage(canvas, "Picture", {-600, 0}, {200, 200}, {1, 1, 1, 1}).sprite = atlas.GetSprite("pic");
    // The same sprite in two shapes is two placeholders drawn, and still one line.
    world.AddImage(canvas, "Square", {-200, 0}, {200, 200}, {1, 1, 1, 1}).sprite = atlas.GetSprite("K");
    world.AddImage(canvas, "Tall", {200, 0}, {100, 300}, {1, 1, 1, 1}).sprite = atlas.GetSprite("K");
    auto& later = world.AddImage(canvas, "Later", {600, 0}, {200, 200}, {1, 1, 1, 1});
    later.sprite = atlas.GetSprite("L");
    later.gameObject().SetActive(false);
    world.Frames(3);
    EXPECT_EQ(log.Count("Placeholder drawn for K (atlas Things)"), 1u);
    EXPECT_EQ(log.Count("Placeholder drawn for L"), 0u) << "not drawn yet";
    EXPECT_EQ(log.Count("Placeholder drawn for pic"), 0u);

    later.gameObject().SetActive(true);
    world.Frames(3);
    EXPECT_EQ(log.Count("Placeholder drawn for L (atlas Things)"), 1u);
    EXPECT_EQ(log.Count("Placeholder drawn for"), 2u);
}

}  // namespace

#endif
