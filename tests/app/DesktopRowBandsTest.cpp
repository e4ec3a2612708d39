// A picture's clear, opaque and mixed rows: found once when it is read, and drawn as they are
// (the clear left out, the opaque copied over what lies under, the mixed blended).
#if LEARNAPP_HAS_DESKTOP

#include "app/desktop/RowBands.h"
#include "engine/io/Resources.h"
#include "tests/app/DesktopWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = app::desktop::RowBands::Kind;
using testing_support::DesktopWorld;
using testing_support::Near;
using testing_support::Rgb;

struct Rows {
    int rows;
    Uint8 alpha;  // 0 clear, 255 opaque, else mixed
};

// A 16-pixel wide picture of blue rows, the runs from the top down.
app::desktop::SurfacePtr Stripes(const std::vector<Rows>& runs, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    int height = 0;
    for (const Rows& run : runs) height += run.rows;
    app::desktop::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 16, height, 32, format)};
    int y = 0;
    for (const Rows& run : runs) {
        const SDL_Rect rows{0, y, 16, run.rows};
        SDL_FillRect(surface.get(), &rows, SDL_MapRGBA(surface->format, 0, 0, 255, run.alpha));
        y += run.rows;
    }
    return surface;
}

std::string Describe(const app::desktop::RowBands& found) {
    std::string text;
    for (int i = 0; i < found.count; ++i) {
        const auto& band = found.bands[std::size_t(i)];
        text += std::to_string(band.first) + "-" + std::to_string(band.end) +
                (band.kind == Kind::Clear ? "c " : band.kind == Kind::Opaque ? "o " : "m ");
    }
    return text;
}

TEST(DesktopRowBands, RowsFallIntoClearOpaqueAndMixedBands) {
    std::vector<Rows> many;
    for (int i = 0; i < 12; ++i) many.push_back({10, Uint8(i % 2 ? 255 : 0)});
    const struct {
        const char* name;
        std::vector<Rows> runs;
        std::string bands;
    } cases[] = {
        {"clear, see-through, opaque", {{10, 0}, {20, 128}, {30, 255}}, "0-10c 10-30m 30-60o "},
        {"a clear edge thinner than a band is mixed", {{3, 0}, {20, 255}, {5, 100}}, "0-3m 3-23o 23-28m "},
        {"a thin opaque run between mixed ones", {{10, 60}, {4, 255}, {10, 60}}, "0-24m "},
        {"all opaque", {{40, 255}}, "0-40o "},
        {"more runs than bands: the rest is mixed", many, "0-10c 10-20o 20-30c 30-40o 40-50c 50-60o 60-70c 70-120m "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto surface = Stripes(c.runs);
        EXPECT_EQ(Describe(app::desktop::FindRowBands(*surface)), c.bands);
    }
    const auto noAlpha = Stripes({{10, 255}}, SDL_PIXELFORMAT_RGB888);
    EXPECT_EQ(app::desktop::FindRowBands(*noAlpha).count, 0);
}

TEST(DesktopRowBands, APictureSplitByItsBandsLooksAsOneDrawnWhole) {
    DesktopWorld world;
    ASSERT_TRUE(world.frontEnd);
    std::filesystem::create_directories(world.content / "pictures/Things");
    const auto stripes = Stripes({{40, 0}, {40, 128}, {80, 255}});
    ASSERT_EQ(IMG_SavePNG(stripes.get(), (world.content / "pictures/Things/stripes.png").c_str()), 0);
    const auto& atlas = world->resources().RegisterAtlas("Things", {"stripes"}, {160, 160});
    auto& canvas = world.AddCanvas();
    world.AddImage(canvas, "Under", {0, 0}, {1200, 600}, {1, 0, 0, 1});
    // At its own size (1.5 times: the window shows the canvas at two thirds) and at twice that.
    world.AddImage(canvas, "Small", {-300, 0}, {24, 240}, {1, 1, 1, 1}).sprite = atlas.GetSprite("stripes");
    world.AddImage(canvas, "Large", {300, 0}, {48, 480}, {1, 1, 1, 1}).sprite = atlas.GetSprite("stripes");
    ASSERT_TRUE(world.Frames(3));  // the scaled copies are made
    const auto shot = world.Shot();
    ASSERT_TRUE(shot && shot->ok());
    for (const float x : {-300.f, 300.f}) {
        const float half = x < 0 ? 120 : 240;  // half the drawn height, canvas pixels
        const struct {
            const char* what;
            float fromTop;  // share of the height
            Rgb expected;
        } probes[] = {{"clear rows", 0.1f, {255, 0, 0}}, {"see-through rows", 0.375f, {127, 0, 128}},
                      {"opaque rows", 0.75f, {0, 0, 255}}};
        for (const auto& probe : probes) {
            SCOPED_TRACE(testing::Message() << probe.what << " at x " << x);
            const auto pixel = world.WindowPixel({x, half - probe.fromTop * 2 * half});
            EXPECT_TRUE(Near(shot->At(pixel.x, pixel.y), probe.expected, 6)) << shot->At(pixel.x, pixel.y);
        }
    }
}

}  // namespace

#endif
