// The platform's back key: a press that nothing uses ends the app while the switch is on, as a
// phone's back key does at an app's root.

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::LogCapture;
using testing_support::TestWorld;

class QuitCounter : public engine::Component {
public:
    void OnApplicationQuit() override { ++quits; }
    int quits = 0;
};

// Handles the press in Update, as a popup that closes on it does.
class BackKeyUser : public engine::Component {
public:
    void Update() override {
        if (engine().events().backKeyDown()) engine().events().UseBackKey();
    }
};

enum class Use { Nothing, Listener, Component };

TEST(BackKeyLeavesApp, AnUnusedPressEndsTheAppAtTheEndOfItsFrameWhileTheSwitchIsOn) {
    struct Case {
        const char* name;
        bool leaves;
        Use use;
        bool quits;
    };
    const Case cases[] = {
        {"switch on, press unused", true, Use::Nothing, true},
        {"switch on, used by a listener", true, Use::Listener, false},
        {"switch on, used by a component in Update", true, Use::Component, false},
        {"switch off", false, Use::Nothing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        TestWorld world;
        EXPECT_TRUE(world->events().backKeyLeavesApp);  // as on a phone
        auto& app = world->CreateObject("App");
        auto& counter = app.AddComponent<QuitCounter>();
        if (c.use == Use::Component) app.AddComponent<BackKeyUser>();
        if (c.use == Use::Listener) world->events().onBackKey.AddListener([&] { world->events().UseBackKey(); });
        world->events().backKeyLeavesApp = c.leaves;
        world.Frames(3);
        EXPECT_FALSE(world->quitting());  // no press, no end
        world->events().BackKey();
        world.Frame();
        EXPECT_EQ(world->quitting(), c.quits);
        EXPECT_EQ(counter.quits, c.quits ? 1 : 0);
        EXPECT_EQ(log.Count("The back key leaves the app"), c.quits ? 1u : 0u);
    }
}

TEST(BackKeyLeavesApp, ThePressCountsTheSwitchAsItStoodWhenThePressArrived) {
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before ? "switched off while the press is handled" : "switched on while the press is handled");
        TestWorld world;
        world->events().backKeyLeavesApp = before;
        world->events().onBackKey.AddListener([&] { world->events().backKeyLeavesApp = !before; });
        world->events().BackKey();
        world.Frame();
        EXPECT_EQ(world->quitting(), before);
        if (before) continue;
        world->events().BackKey();  // the next press meets the switch turned on
        world.Frame();
        EXPECT_TRUE(world->quitting());
    }
}

}  // namespace
