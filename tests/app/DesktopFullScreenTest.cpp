// --fullscreen on an X server with no window manager (the private Xvfb display of these tests,
// like a kiosk): the X window itself must cover the screen, not only what is drawn into it, and
// the whole screen shows the game's canvas, letterboxed.
#if LEARNAPP_HAS_DESKTOP

#include "app/desktop/DesktopFrontEnd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/app/DesktopWorld.h"
#include "tests/support/TestWorld.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <gtest/gtest.h>

namespace {

struct XSize {
    int width = 0, height = 0;
};

// The window's size as the X server has it, and the size of the screen it is on.
bool WindowAndScreen(SDL_Window* window, XSize& windowSize, XSize& screenSize) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XSync(info.info.x11.display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return false;
    windowSize = {attributes.width, attributes.height};
    screenSize = {WidthOfScreen(attributes.screen), HeightOfScreen(attributes.screen)};
    return true;
}

TEST(DesktopFullScreen, TheWindowCoversTheScreenWithoutAWindowManagerAndShowsTheWholeCanvas) {
    engine::Log::SetEcho(false);
    testing_support::TestWorld world;
    app::DesktopOptions options;
    options.fullscreen = true;
    options.fixedFrameTime = 1.0 / 60.0;
    auto frontEnd = app::DesktopFrontEnd::Open(world.engine(), options);
    ASSERT_TRUE(frontEnd) << "no window";
    // A red mark in the canvas's bottom-right corner, where a window left at its first size
    // would cut the canvas off.
    auto& canvas = world->CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& corner = world->CreateObject("Corner", &canvas);
    corner.transform().localPosition = {960 - 20, -540 + 20, 0};
    corner.transform().size = {40, 40};
    corner.AddComponent<engine::Image>().color = {1, 0, 0, 1};
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frontEnd->Frame());

    XSize window, screen;
    ASSERT_TRUE(WindowAndScreen(frontEnd->window(), window, screen));
    EXPECT_GT(screen.width, options.width) << "the test's screen must be larger than a window's first size";
    EXPECT_EQ(window.width, screen.width);
    EXPECT_EQ(window.height, screen.height);
    int drawnWidth = 0, drawnHeight = 0;
    SDL_GetRendererOutputSize(frontEnd->renderer(), &drawnWidth, &drawnHeight);
    EXPECT_EQ(drawnWidth, window.width);
    EXPECT_EQ(drawnHeight, window.height);

    // The canvas fills the screen's width (16:9 on a wider or taller screen: bars on two sides)
    // and its bottom-right corner is on the screen.
    const auto file = world.dataDir() / "fullscreen.png";
    ASSERT_TRUE(frontEnd->Screenshot(file));
    testing_support::Picture shot(file);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), screen.width);
    const float scale = std::min(float(screen.width) / 1920, float(screen.height) / 1080);
    const float right = (float(screen.width) + 1920 * scale) / 2, bottom = (float(screen.height) + 1080 * scale) / 2;
    EXPECT_EQ(shot.At(right - 10 * scale, bottom - 10 * scale), (testing_support::Rgb{255, 0, 0}));
    engine::Log::SetEcho(true);
}

}  // namespace

#endif
