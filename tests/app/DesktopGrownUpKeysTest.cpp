// The grown-ups' keys in the real window (the private Xvfb display of these tests, no window
// manager): F11 makes the window cover the screen and brings it back to where it was; Ctrl+Q
// asks the app to quit (the app answers with its gate), Q alone does nothing.
#if LEARNAPP_HAS_DESKTOP

#include "tests/app/DesktopWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::DesktopWorld;

// Only queues the press; nothing reacts until the next Frames call reads the queue. A pushed event
// does not change SDL's own keyboard state, so the modifiers have to travel inside the event.
void PushKey(DesktopWorld& world, SDL_Keycode key, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(world.frontEnd->window());
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

struct WindowPlace {
    int x = 0, y = 0, w = 0, h = 0;
    bool full = false;
};

WindowPlace PlaceOf(SDL_Window* window) {
    WindowPlace place;
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.w, &place.h);
    // SDL's desktop full-screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test is true
    // for both kinds of full screen.
    place.full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    return place;
}

TEST(DesktopGrownUpKeys, F11CoversTheScreenAndTheNextF11BringsTheWindowBack) {
    DesktopWorld world(800, 450);
    ASSERT_TRUE(world.frontEnd);
    ASSERT_TRUE(world.Frames(2));
    SDL_Window* window = world.frontEnd->window();
    const auto before = PlaceOf(window);
    ASSERT_FALSE(before.full);
    SDL_Rect screen;
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen), 0) << SDL_GetError();
    // With a window as wide as the screen, the width check after F11 would pass even if nothing
    // had changed.
    ASSERT_GT(screen.w, before.w);

    PushKey(world, SDLK_F11, KMOD_NONE);
    ASSERT_TRUE(world.Frames(3));
    const auto full = PlaceOf(window);
    EXPECT_TRUE(full.full);
    EXPECT_EQ(full.w, screen.w);
    EXPECT_EQ(full.h, screen.h);

    // The same key must now take the other branch: back to a window of 800 x 450, with the app
    // still running.
    PushKey(world, SDLK_F11, KMOD_NONE);
    ASSERT_TRUE(world.Frames(3));
    const auto back = PlaceOf(window);
    EXPECT_FALSE(back.full);
    EXPECT_EQ(back.w, before.w);
    EXPECT_EQ(back.h, before.h);
    EXPECT_FALSE(world->quitting());
}

TEST(DesktopGrownUpKeys, CtrlQAsksTheAppToQuitAndQAloneDoesNot) {
    DesktopWorld world;
    ASSERT_TRUE(world.frontEnd);
    int requests = 0;
    // This handler only counts. Having one at all is what keeps the app open here; the next test
    // registers none and the same key quits.
    world->OnQuitRequested([&] { ++requests; });
    PushKey(world, SDLK_q, KMOD_NONE);
    ASSERT_TRUE(world.Frames(2));
    EXPECT_EQ(requests, 0);
    // Each Ctrl key is tried alone, since KMOD_CTRL is the mask of both bits and comparing for
    // equality with it would miss a single key.
    for (const Uint16 control : {KMOD_LCTRL, KMOD_RCTRL}) {
        PushKey(world, SDLK_q, control);
        EXPECT_TRUE(world.Frames(2)) << "the window stays: the app's gate decides";
    }
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(world->quitting());
}

TEST(DesktopGrownUpKeys, CtrlQQuitsWhereTheAppHasNoGate) {
    DesktopWorld world;
    ASSERT_TRUE(world.frontEnd);
    PushKey(world, SDLK_q, KMOD_LCTRL);
    // Frames reports false once the app has quit, so the result is expected to be false here and
    // true in the test with a handler.
    EXPECT_FALSE(world.Frames(2));
    EXPECT_TRUE(world->quitting());
}

}  // namespace

#endif
