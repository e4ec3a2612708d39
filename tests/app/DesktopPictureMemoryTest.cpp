// Only what the screen draws stays decoded: the textures of pictures that are no longer drawn
// are freed while the window draws on, a window at rest frees them all, and what is drawn again
// is read again and looks the same.
#if LEARNAPP_HAS_DESKTOP

#include "engine/io/Resources.h"
#include "tests/app/DesktopWorld.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::Vec2;
using testing_support::DesktopWorld;
using testing_support::Near;
using testing_support::Rgb;

class DesktopPictureMemory : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(world.content / "pictures/Things");
        for (const auto& [name, colour] : {std::pair{"magenta", SDL_Color{255, 0, 255, 255}}, {"blue", {0, 0, 255, 255}}}) {
            SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, colour.r, colour.g, colour.b, colour.a));
            ASSERT_EQ(IMG_SavePNG(picture, (world.content / "pictures/Things" / (std::string(name) + ".png")).c_str()), 0);
            SDL_FreeSurface(picture);
        }
        std::ofstream(world.content / "pictures/Things/bad.png") << "not a picture";
        const auto& atlas = world->resources().RegisterAtlas("Things", {"magenta", "blue", "K", "bad"}, {200, 200});
        auto& canvas = world.AddCanvas();
        left = &world.AddImage(canvas, "Left", {-500, 0}, {200, 200}, {1, 1, 1, 1});
        left->sprite = atlas.GetSprite("magenta");
        world.AddImage(canvas, "Stays", {0, 0}, {200, 200}, {1, 1, 1, 1}).sprite = atlas.GetSprite("blue");
        world.AddImage(canvas, "Card", {500, 0}, {200, 200}, {1, 1, 1, 1}).sprite = atlas.GetSprite("K");
        // Unreadable: drawn as its placeholder, which is held like any other texture.
        world.AddImage(canvas, "Broken", {0, -350}, {150, 150}, {1, 1, 1, 1}).sprite = atlas.GetSprite("bad");
        // A plain square whose colour changes every frame keeps the window drawing.
        pulse = &world.AddImage(canvas, "Pulse", {0, 400}, {100, 100}, {1, 0, 0, 1});
    }

    // Frames that each draw (the pulse changes colour), the left picture hidden or shown.
    void DrawnFrames(int n) {
        for (int i = 0; i < n; ++i) {
            pulse->color.g = float(frame++ % 2);
            ASSERT_TRUE(world.Frames(1));
        }
    }

    Rgb At(const testing_support::Picture& shot, Vec2 canvas) const {
        const Vec2 p = world.WindowPixel(canvas);
        return shot.At(p.x, p.y);
    }

    DesktopWorld world;
    engine::Image* left = nullptr;
    engine::Image* pulse = nullptr;
    int frame = 0;
};

TEST_F(DesktopPictureMemory, APictureNoLongerDrawnIsFreedWhileTheWindowDrawsOnAndReadAgainWhenShown) {
    testing_support::LogCapture log;
    DrawnFrames(3);
    ASSERT_EQ(world.frontEnd->heldPictures(), 4u);  // two pictures, two placeholders

    left->gameObject().SetActive(false);
    DrawnFrames(30);
    EXPECT_EQ(world.frontEnd->heldPictures(), 4u) << "freed before a second had passed";
    DrawnFrames(100);
    EXPECT_EQ(world.frontEnd->heldPictures(), 3u) << "the hidden picture is still decoded";

    left->gameObject().SetActive(true);
    DrawnFrames(2);
    EXPECT_EQ(world.frontEnd->heldPictures(), 4u);
    const auto shot = world.Shot();
    ASSERT_TRUE(shot && shot->ok());
    EXPECT_TRUE(Near(At(*shot, {-500, 0}), {255, 0, 255})) << At(*shot, {-500, 0});
    EXPECT_TRUE(Near(At(*shot, {0, 0}), {0, 0, 255})) << At(*shot, {0, 0});
    EXPECT_EQ(log.Count("Could not read the picture"), 1u);
}

TEST_F(DesktopPictureMemory, AWindowAtRestFreesEveryTextureAndDrawsTheSameFrameAgain) {
    testing_support::LogCapture log;
    ASSERT_TRUE(world.Frames(3));
    const auto before = world.Shot();
    ASSERT_TRUE(before && before->ok());
    ASSERT_EQ(world.frontEnd->heldPictures(), 4u);

    ASSERT_TRUE(world.Frames(20));
    EXPECT_EQ(world.frontEnd->heldPictures(), 4u) << "a moment's rest freed the pictures";
    ASSERT_TRUE(world.Frames(60));
    EXPECT_EQ(world.frontEnd->heldPictures(), 0u);

    // Drawn again (a screenshot draws the frame anew): every picture read again. The first such
    // frame scales the pictures itself, the next one draws their scaled copies again, as before.
    const auto first = world.Shot();
    ASSERT_TRUE(first && first->ok());
    EXPECT_EQ(world.frontEnd->heldPictures(), 4u);
    EXPECT_TRUE(Near(At(*first, {-500, 0}), {255, 0, 255})) << At(*first, {-500, 0});
    const auto after = world.Shot();
    ASSERT_TRUE(after && after->ok());
    ASSERT_EQ(after->width(), before->width());
    ASSERT_EQ(after->height(), before->height());
    int differing = 0;
    for (int y = 0; y < before->height(); ++y)
        for (int x = 0; x < before->width(); ++x) differing += before->At(float(x), float(y)) == after->At(float(x), float(y)) ? 0 : 1;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(log.Count("Could not read the picture"), 1u) << "the unreadable file was read again";
}

}  // namespace

#endif  // LEARNAPP_HAS_DESKTOP
