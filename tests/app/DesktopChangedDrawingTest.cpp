// Drawing only what changed shows what drawing every changed frame whole shows: the letters
// game, played by the autoplayer with a fixed seed in the real window, is drawn both ways and
// the window's pixels are read back every few frames and compared, in a few window shapes. The
// game has all the cases: the scenery sliding (the window's picture moved), sparks turning and
// cards growing (drawn straight into the window), labels changing, screens changing.
#if LEARNAPP_HAS_DESKTOP

#include "app/App.h"
#include "app/Options.h"
#include "app/autoplay/Autoplay.h"
#include "app/desktop/DesktopFrontEnd.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kTile = 32;       // pixels compared a hash at a time
constexpr int kFrames = 1200;   // 20 s of play: the menu, the way into the game, its first tasks
constexpr int kEvery = 7;       // frames between two read-backs

struct Shape {
    const char* name;
    int width, height;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name << " " << shape.width << "x" << shape.height; }

struct Played {
    std::vector<int> screens;                         // the engine's screen at each read-back
    std::vector<std::vector<std::uint64_t>> tiles;    // the window's pixels, a hash per tile
    std::uint64_t drawnPixels = 0;
    std::uint64_t presents = 0;
    std::uint64_t movedFrames = 0;
};

std::uint64_t HashTile(const std::vector<Uint32>& pixels, int width, int height, int tx, int ty) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (int y = ty * kTile; y < std::min(height, (ty + 1) * kTile); ++y)
        for (int x = tx * kTile; x < std::min(width, (tx + 1) * kTile); ++x)
            hash = (hash ^ (pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] & 0xFFFFFFu)) * 0x100000001b3ull;
    return hash;
}

Played Play(const Shape& shape, bool onlyChanges) {
    testing_support::TempDir data;
    app::Options options;
    options.autoplay = true;
    options.dataDir = data.path();
    options.seed = 7;
    app::App app(options, testing_support::ContentRoot());
    EXPECT_TRUE(app.Start());
    app::DesktopOptions desktop;
    desktop.width = shape.width;
    desktop.height = shape.height;
    desktop.fixedFrameTime = 1.0 / 60.0;
    desktop.renderer = app::desktop::RendererPreference::Software;
    desktop.drawOnlyChanges = onlyChanges;
    auto frontEnd = app::DesktopFrontEnd::Open(app.engine(), desktop);
    Played played;
    if (!frontEnd) {
        ADD_FAILURE() << "no window";
        return played;
    }
    std::ostringstream out;
    app::StartAutoplay(app.engine(), options, false, out);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(frontEnd->renderer(), &width, &height);
    std::vector<Uint32> pixels(std::size_t(width) * std::size_t(height));
    for (int frame = 1; frame <= kFrames; ++frame) {
        if (!frontEnd->Frame()) break;
        if (frame % kEvery != 0) continue;
        // What the window shows: the software renderer's picture, as presented.
        if (SDL_RenderReadPixels(frontEnd->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) {
            ADD_FAILURE() << SDL_GetError();
            break;
        }
        auto& tiles = played.tiles.emplace_back();
        for (int ty = 0; ty * kTile < height; ++ty)
            for (int tx = 0; tx * kTile < width; ++tx) tiles.push_back(HashTile(pixels, width, height, tx, ty));
        played.screens.push_back(app.engine().currentScreen());
    }
    played.drawnPixels = frontEnd->drawnPixels();
    played.movedFrames = frontEnd->movedFrames();
    played.presents = frontEnd->statistics().frames() - frontEnd->statistics().skipped();
    return played;
}

class DesktopChangedDrawing : public testing::TestWithParam<Shape> {};

TEST_P(DesktopChangedDrawing, ShowsTheSamePixelsAsWholeFramesThroughAPlayedGame) {
    engine::Log::SetEcho(false);
    const Shape shape = GetParam();
    const Played whole = Play(shape, false);
    const Played changed = Play(shape, true);
    engine::Log::SetEcho(true);
    ASSERT_EQ(whole.tiles.size(), std::size_t(kFrames / kEvery));
    ASSERT_EQ(changed.screens, whole.screens) << "the two runs did not play the same game";
    EXPECT_GT(std::set<int>(whole.screens.begin(), whole.screens.end()).size(), 1u) << "the game was never reached";
    EXPECT_EQ(changed.presents, whole.presents);

    const int columns = (shape.width + kTile - 1) / kTile;
    int differing = 0;
    for (std::size_t i = 0; i < whole.tiles.size(); ++i) {
        for (std::size_t t = 0; t < whole.tiles[i].size(); ++t) {
            if (changed.tiles[i][t] == whole.tiles[i][t]) continue;
            if (differing++ < 10)
                ADD_FAILURE() << "frame " << (i + 1) * kEvery << ": the tile at (" << int(t) % columns * kTile << ", "
                              << int(t) / columns * kTile << ") differs";
        }
    }
    EXPECT_EQ(differing, 0) << "tiles that differ over " << whole.tiles.size() << " read-backs";
    // The scenery slid between tasks: those frames moved the window's picture and drew the rest.
    EXPECT_EQ(whole.movedFrames, 0u);
    EXPECT_GT(changed.movedFrames, 20u);
    // And it drew a small part of what whole frames drew.
    EXPECT_LT(double(changed.drawnPixels), 0.5 * double(whole.drawnPixels))
        << changed.drawnPixels << " pixels against " << whole.drawnPixels;
}

INSTANTIATE_TEST_SUITE_P(Shapes, DesktopChangedDrawing,
                         testing::Values(Shape{"Wide", 960, 540}, Shape{"Squarer", 800, 600}),
                         [](const testing::TestParamInfo<Shape>& shapeInfo) { return std::string(shapeInfo.param.name); });

}  // namespace

#endif
