// Input through SDL's own event queue reaches the engine: the mouse as the finger (through the
// letterbox), Escape as the back key, typing into a focused field, and the window's focus,
// minimise and close events as the application events.
#if LEARNAPP_HAS_DESKTOP

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/app/DesktopWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using engine::Vec2;
using testing_support::DesktopWorld;
using testing_support::Near;
using testing_support::Rgb;

// Records the application events it hears.
class AppEvents : public engine::Component {
public:
    // In order of arrival, one entry per call, so a test can compare the whole list and notice a
    // repeated event as well as a missing one.
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "focus-lost"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

struct ButtonAt {
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST(DesktopInput, LetterboxedWindowDrawsAndHitsTheSamePlace) {
    // A square window: the 16:9 screen is 1000 x 562.5 pixels with bars of 218.75 above and below.
    DesktopWorld world(1000, 1000);
    ASSERT_TRUE(world.frontEnd);
    auto& canvas = world.AddCanvas();
    // A button in the canvas's top-right corner.
    auto& image = world.AddImage(canvas, "Corner", {910, 490}, {100, 100}, {1, 0, 0, 1});
    // Counts across both clicks below, so the second check expects the count to stay at 1 and not
    // to go back to 0.
    int clicks = 0;
    image.gameObject().AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
    world.Frames(1);

    // The button's centre worked out by hand, so the mapping is not checked against itself: canvas
    // x 910 is 910 + 960 = 1870 from the left, y 490 is 540 - 490 = 50 from the top. At 1000 /
    // 1920 pixels per unit that gives about (974, 244.8), the bar's 218.75 included.
    const Vec2 corner{1000.f * 1870 / 1920, 218.75f + 1000.f / 1920 * 50};
    const auto shot = world.Shot();
    ASSERT_TRUE(shot && shot->ok());
    ASSERT_EQ(shot->width(), 1000);
    ASSERT_EQ(shot->height(), 1000);
    // The bars end at y = 218.75 and begin again at 781.25, so 100 and 900 lie well inside them
    // and 500 is the middle of the canvas.
    EXPECT_EQ(shot->At(500, 100), DesktopWorld::kBars);
    EXPECT_EQ(shot->At(500, 900), DesktopWorld::kBars);
    EXPECT_TRUE(Near(shot->At(500, 500), DesktopWorld::kBackground)) << shot->At(500, 500);
    EXPECT_TRUE(Near(shot->At(corner.x, corner.y), {255, 0, 0})) << shot->At(corner.x, corner.y);
    // Beyond the corner lies the bar: the image is clipped to the screen.
    EXPECT_EQ(shot->At(corner.x, 200), DesktopWorld::kBars);

    // The pixel just seen to be red is the one clicked, which ties what is drawn to what is hit.
    world.Click(corner);
    EXPECT_EQ(clicks, 1);
    world.Click({corner.x, 180});  // in the bar above the button
    EXPECT_EQ(clicks, 1);
}

TEST(DesktopInput, AMouseClickReachesTheButtonUnderIt) {
    DesktopWorld world;
    ASSERT_TRUE(world.frontEnd);
    auto& canvas = world.AddCanvas();
    int left = 0, right = 0;
    // Above the middle, so a pointer upside down would miss them.
    world.AddImage(canvas, "Left", {-400, 200}, {300, 200}, {1, 0, 0, 1})
        .gameObject().AddComponent<engine::Button>().onClick.AddListener([&] { ++left; });
    world.AddImage(canvas, "Right", {400, 200}, {300, 200}, {0, 0, 1, 1})
        .gameObject().AddComponent<engine::Button>().onClick.AddListener([&] { ++right; });
    world.Frames(1);

    // Off the button's centre but inside it: the button reaches from y = 100 to y = 300 on the
    // canvas. Mirrored to y = -250, the click would hit neither button.
    world.Click(world.WindowPixel({400, 250}));
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);

    // Pressed on one button, dragged off it and released over the other: no click at all.
    world.PushMouse(SDL_MOUSEBUTTONDOWN, world.WindowPixel({-400, 200}));
    // All three events wait in the queue and are handled in one frame, so the press, the drag and
    // the release must be taken in order and not merged into the last position.
    world.PushMouse(SDL_MOUSEMOTION, world.WindowPixel({0, 200}));
    world.PushMouse(SDL_MOUSEBUTTONUP, world.WindowPixel({400, 200}));
    world.Frames(1);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    // The release ends the press even though it made no click; a pointer left pressed would spoil
    // the next one.
    EXPECT_FALSE(world->events().pointerPressed());
}

// Hears the wheel.
class WheelJournal : public engine::Component, public engine::IScrollHandler {
public:
    // The vertical delta of each turn as the engine passes it on, its sign already adjusted for
    // the wheel's direction.
    std::vector<float> turns;
    void OnScroll(engine::PointerEventData& eventData) override { turns.push_back(eventData.scrollDelta.y); }
};

TEST(DesktopInput, TheWheelTurnsOverTheObjectUnderTheMouse) {
    DesktopWorld world;
    ASSERT_TRUE(world.frontEnd);
    auto& canvas = world.AddCanvas();
    auto& left = world.AddImage(canvas, "Left", {-400, 200}, {300, 200}, {1, 0, 0, 1}).gameObject().AddComponent<WheelJournal>();
    auto& right = world.AddImage(canvas, "Right", {400, 200}, {300, 200}, {0, 0, 1, 1}).gameObject().AddComponent<WheelJournal>();
    world.Frames(1);
    // One turn over each object, right first: two normal notches, then one flipped notch.
    for (const auto& [at, direction, notches] : {std::tuple{Vec2{400, 200}, SDL_MOUSEWHEEL_NORMAL, 2},
                                                 std::tuple{Vec2{-400, 200}, SDL_MOUSEWHEEL_FLIPPED, 1}}) {
        const auto pixel = world.WindowPixel(at);
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = SDL_GetWindowID(world.frontEnd->window());
        event.wheel.y = notches;
        event.wheel.direction = Uint32(direction);
        // The event carries the mouse's place itself, with no motion event before it. Cutting to
        // whole pixels does no harm, as the point is the middle of a large image.
        event.wheel.mouseX = int(pixel.x);
        event.wheel.mouseY = int(pixel.y);
        SDL_PushEvent(&event);
        world.Frames(1);
    }
    // A single entry in each list also shows that neither object heard the turn meant for the
    // other.
    EXPECT_EQ(right.turns, (std::vector<float>{2}));
    EXPECT_EQ(left.turns, (std::vector<float>{-1}));  // a flipped (natural) wheel turned the other way
}

TEST(DesktopInput, EscapeIsTheBackKey) {
    DesktopWorld world;
    ASSERT_TRUE(world.frontEnd);
    world->events().backKeyLeavesApp = false;  // the key alone; what it does to the window is below
    int backs = 0;
    world->events().onBackKey.AddListener([&] { ++backs; });
    world.PushKey(SDLK_ESCAPE);
    world.Frames(1);
    EXPECT_EQ(backs, 1);
    // Any other key must leave the count alone, so the listener is not simply hearing every press.
    world.PushKey(SDLK_a);
    world.Frames(1);
    EXPECT_EQ(backs, 1);
}

// Each row gets a world of its own, because an app that has quit stays that way and would decide
// the rows after it.
TEST(DesktopInput, EscapeClosesTheWindowOnlyWhereTheBackKeyLeavesTheAppAndNothingUsesThePress) {
    struct Case {
        const char* name;
        bool leaves;
        bool used;
        bool closes;
    };
    for (const Case c : {Case{"the back key leaves the app", true, false, true},
                         Case{"a component uses the press", true, true, false},
                         Case{"switched off", false, false, false}}) {
        SCOPED_TRACE(c.name);
        DesktopWorld world;
        ASSERT_TRUE(world.frontEnd);
        world->events().backKeyLeavesApp = c.leaves;
        // The press is marked as used from inside the listener, while it is being handed out;
        // leaving the app has to be decided after the listeners have run.
        if (c.used) world->events().onBackKey.AddListener([&] { world->events().UseBackKey(); });
        world.PushKey(SDLK_ESCAPE);
        // The close shows in the very frame that reads the key, and the later Frames(2) checks
        // that the answer lasts: still running, or still closed.
        EXPECT_EQ(world.Frames(1), !c.closes);
        EXPECT_EQ(world->quitting(), c.closes);
        EXPECT_EQ(world.Frames(2), !c.closes);
    }
}

TEST(DesktopInput, TypingGoesToTheFocusedFieldOnly) {
    DesktopWorld world;
    ASSERT_TRUE(world.frontEnd);
    auto& canvas = world.AddCanvas();
    auto& fieldObject = world.AddImage(canvas, "Field", {0, 0}, {600, 120}, {1, 1, 1, 1}).gameObject();
    auto& label = world.CreateObjectAt(fieldObject, "Text", {0, 0}).AddComponent<engine::Text>();
    auto& field = fieldObject.AddComponent<engine::InputField>();
    // The field shows its text through this label, which is why the label's text is checked along
    // with the field's own.
    field.textComponent = &label;
    std::string ended;
    field.onEndEdit.AddListener([&](const std::string& text) { ended = text; });
    world.Frames(1);

    // Queues finished text as SDL delivers it, separate from key presses. SDL_strlcpy cuts at the
    // event's fixed buffer, so only short strings fit.
    auto type = [&](const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        SDL_PushEvent(&event);
    };
    type("no");  // nothing is focused yet
    world.Frames(1);
    EXPECT_EQ(field.text(), "");
    // SDL's text input has to follow the field's focus: off here, on after the click, off again
    // once Return ends the editing.
    EXPECT_FALSE(SDL_IsTextInputActive());

    world.Click(world.WindowPixel({0, 0}));
    ASSERT_TRUE(field.isFocused());
    EXPECT_TRUE(SDL_IsTextInputActive());
    type("ab");
    // Two text events in one frame must both arrive, in order. The ö takes two bytes in UTF-8, so
    // the Backspace below also checks that a whole character goes and not just its last byte.
    type("ö");
    world.Frames(1);
    EXPECT_EQ(field.text(), "abö");
    EXPECT_EQ(label.text, "abö");
    world.PushKey(SDLK_BACKSPACE);
    world.Frames(1);
    EXPECT_EQ(field.text(), "ab");
    // Return ends the editing: the field loses its focus and onEndEdit passes on the text as it
    // stands after the Backspace, "ab".
    world.PushKey(SDLK_RETURN);
    world.Frames(1);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, "ab");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST(DesktopInput, WindowEventsBecomeTheApplicationEvents) {
    DesktopWorld world;
    ASSERT_TRUE(world.frontEnd);
    auto& events = world->CreateObject("Listener").AddComponent<AppEvents>();
    world.Frames(1);
    events.seen.clear();  // whatever the X server said while the window opened

    // The rows build on each other in one world: a repeated event expects an empty list because
    // the row before it already changed the state. Reordering them changes what each should hear.
    const struct {
        Uint8 event;
        std::vector<std::string> seen;
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, {"focus-lost"}},
        {SDL_WINDOWEVENT_FOCUS_LOST, {}},  // already lost: said once
        {SDL_WINDOWEVENT_FOCUS_GAINED, {"focus"}},
        {SDL_WINDOWEVENT_MINIMIZED, {"pause"}},
        {SDL_WINDOWEVENT_RESTORED, {"resume"}},
        {SDL_WINDOWEVENT_RESTORED, {}},
    };
    for (const auto& c : cases) {
        // Emptied before each event, so a row is compared with its own event alone.
        events.seen.clear();
        world.PushWindowEvent(c.event);
        EXPECT_TRUE(world.Frames(1));
        EXPECT_EQ(events.seen, c.seen) << "window event " << int(c.event);
    }
}

TEST(DesktopInput, ClosingTheWindowQuits) {
    // The window's close event and SDL's general quit event are tried separately; either one alone
    // must end the app.
    for (const bool viaWindow : {true, false}) {
        DesktopWorld world;
        ASSERT_TRUE(world.frontEnd);
        auto& events = world->CreateObject("Listener").AddComponent<AppEvents>();
        EXPECT_TRUE(world.Frames(1));
        if (viaWindow) {
            world.PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        } else {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        // Read after the event is queued and before the frame that handles it, so an equal count
        // afterwards proves that the engine did not step.
        const auto frame = world->frameCount();
        EXPECT_FALSE(world.frontEnd->Frame());
        EXPECT_TRUE(world->quitting());
        EXPECT_EQ(world->frameCount(), frame) << "no frame is stepped after the close";
        // Components hear the quit even though no frame is stepped, and exactly once.
        EXPECT_EQ(std::count(events.seen.begin(), events.seen.end(), "quit"), 1);
        // Asking for another frame after the quit is allowed and goes on answering false.
        EXPECT_FALSE(world.frontEnd->Frame());
    }
}

}  // namespace

#endif
