// Pictures drawn as whole rectangles (upright, turned or mirrored, and from their copies at the
// drawn size) keep their orientation and follow their size frame by frame: opaque ones, which
// the renderer turns and stretches, and ones with clear pixels, drawn sharp straight into the
// window (SharpCopy).
#if LEARNAPP_HAS_DESKTOP

#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "tests/app/DesktopWorld.h"

namespace {

using engine::Vec2;
using testing_support::DesktopWorld;
using testing_support::Near;
using testing_support::Rgb;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// A picture whose left half is red, its top right quarter green and its bottom right quarter
// blue; with a clear corner pixel when asked.
const engine::Sprite* HalvesSprite(DesktopWorld& world, bool clearCorner) {
    std::filesystem::create_directories(world.content / "pictures/Test");
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 0, 0, 255));
    const SDL_Rect topRight{32, 0, 32, 16}, bottomRight{32, 16, 32, 16};
    SDL_FillRect(picture, &topRight, SDL_MapRGBA(picture->format, 0, 255, 0, 255));
    SDL_FillRect(picture, &bottomRight, SDL_MapRGBA(picture->format, 0, 0, 255, 255));
    const SDL_Rect corner{0, 0, 1, 1};
    if (clearCorner) SDL_FillRect(picture, &corner, SDL_MapRGBA(picture->format, 0, 0, 0, 0));
    EXPECT_EQ(IMG_SavePNG(picture, (world.content / "pictures/Test/halves.png").c_str()), 0);
    SDL_FreeSurface(picture);
    return world->resources().RegisterAtlas("Test", {"halves"}, {200, 100}).GetSprite("halves");
}

struct Pose {
    const char* what;
    float rotation;
    Vec2 scale;
    // Where the red half, the green and the blue quarter land: offsets from the centre in
    // canvas pixels (y up) of a 200 x 100 picture.
    Vec2 red, green, blue;
};

class DesktopTurnedPicture : public testing::TestWithParam<bool> {};  // a clear corner pixel

TEST_P(DesktopTurnedPicture, TurnedAndMirroredPicturesKeepTheirOrientation) {
    const Pose poses[] = {
        {"upright", 0, {1, 1}, {-50, 0}, {50, 25}, {50, -25}},
        {"a quarter turn counter-clockwise", 90, {1, 1}, {0, -50}, {-25, 50}, {25, 50}},
        {"half a turn", 180, {1, 1}, {50, 0}, {-50, -25}, {-50, 25}},
        {"a quarter turn clockwise", -90, {1, 1}, {0, 50}, {25, -50}, {-25, -50}},
        {"mirrored left to right", 0, {-1, 1}, {50, 0}, {-50, 25}, {-50, -25}},
        {"mirrored top to bottom", 0, {1, -1}, {-50, 0}, {50, -25}, {50, 25}},
        {"mirrored and turned a quarter", 90, {-1, 1}, {0, 50}, {-25, -50}, {25, -50}},
        {"a slight turn", 20, {1, 1}, {-47, -17}, {38.5f, 40.6f}, {55.5f, -6.4f}},
    };
    DesktopWorld world;
    ASSERT_TRUE(world.frontEnd);
    const auto* sprite = HalvesSprite(world, GetParam());
    ASSERT_NE(sprite, nullptr);
    auto& canvas = world.AddCanvas();
    std::vector<Vec2> centres;
    for (std::size_t i = 0; i < std::size(poses); ++i) {
        const Vec2 centre{-750.f + 500.f * float(i % 4), i < 4 ? 250.f : -250.f};
        auto& image = world.AddImage(canvas, poses[i].what, centre, {200, 100}, {1, 1, 1, 1});
        image.sprite = sprite;
        image.transform().localRotation = poses[i].rotation;
        image.transform().localScale = poses[i].scale;
        centres.push_back(centre);
    }
    world.Frames(3);  // long enough for the copies at the drawn size
    const auto shot = world.Shot();
    ASSERT_TRUE(shot && shot->ok());
    for (std::size_t i = 0; i < std::size(poses); ++i) {
        for (const auto& [offset, colour] :
             {std::pair{poses[i].red, kRed}, {poses[i].green, kGreen}, {poses[i].blue, kBlue}}) {
            const Vec2 p = world.WindowPixel(centres[i] + offset);
            EXPECT_TRUE(Near(shot->At(p.x, p.y), colour, 40))
                << poses[i].what << ": saw " << shot->At(p.x, p.y) << ", wanted " << colour;
        }
    }
}

TEST_P(DesktopTurnedPicture, APictureThatSettlesOrKeepsGrowingIsDrawnAtItsSizeEveryFrame) {
    DesktopWorld world;
    ASSERT_TRUE(world.frontEnd);
    auto& canvas = world.AddCanvas();
    auto& image = world.AddImage(canvas, "Growing", {0, 0}, {200, 100}, {1, 1, 1, 1});
    image.sprite = HalvesSprite(world, GetParam());
    const Rgb bg = DesktopWorld::kBackground;
    for (int frame = 0; frame < 8; ++frame) {
        // Growing for five frames, then settled at its last width.
        const float width = 200.f + 40.f * float(std::min(frame, 4));
        image.transform().size = {width, 100};
        world.Frames(1);
        const auto shot = world.Shot();
        ASSERT_TRUE(shot && shot->ok());
        const Vec2 inside = world.WindowPixel({width / 2 - 6, -25}), outside = world.WindowPixel({width / 2 + 6, -25});
        EXPECT_TRUE(Near(shot->At(inside.x, inside.y), kBlue, 40))
            << "frame " << frame << ": saw " << shot->At(inside.x, inside.y);
        EXPECT_TRUE(Near(shot->At(outside.x, outside.y), bg))
            << "frame " << frame << ": saw " << shot->At(outside.x, outside.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, DesktopTurnedPicture, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& clear) { return clear.param ? "WithClearPixels" : "Opaque"; });

}  // namespace

#endif
