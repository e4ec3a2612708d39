// The small behaviours the layouts attach: spinners, the turning picture, the darkener, the
// keep-alive marker and the input-dispatcher guard.

#include "engine/ui/EventSystem.h"
#include "tests/support/TestWorld.h"
#include "ui/DarkenBackground.h"
#include "ui/DontDestroy.h"
#include "ui/EventSystemChecker.h"
#include "ui/InputDispatcher.h"
#include "ui/LoadingIndicator.h"
#include "ui/Rotate.h"
#include "ui/RotateSprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing_support::TestWorld;

TEST(SmallBehaviours, SpinnersTurnAboutTheDepthAxisAtTheirSpeed) {
    TestWorld world;
    auto& forward = world->CreateObject("Forward").AddComponent<ui::RotateSprite>();
    auto& backward = world->CreateObject("Backward");
    // RotateSprite turns spinForward into an axis sign just once, in Awake, so the object stays
    // inactive until the flag is set; on an awake object the change would come too late.
    backward.SetActive(false);
    backward.AddComponent<ui::RotateSprite>().spinForward = false;
    backward.GetComponent<ui::RotateSprite>()->_spinSpeed = 30;
    backward.SetActive(true);
    auto& loading = world->CreateObject("Loading").AddComponent<ui::LoadingIndicator>();
    loading.SpinSpeed = -90;
    world.Frame();  // they start
    const float start[] = {forward.transform().localRotation, backward.transform().localRotation,
                           loading.transform().localRotation};
    world.Seconds(2);
    EXPECT_NEAR(forward.transform().localRotation - start[0], 2.0f, 0.05f);  // the default: 1 degree a second
    // 30 degrees a second for 2 s about an axis of -1 makes -60. At 60 frames a second one frame
    // turns 0.5 degrees, so the tolerance covers about one frame more or less.
    EXPECT_NEAR(backward.transform().localRotation - start[1], -60.0f, 0.6f);
    EXPECT_NEAR(loading.transform().localRotation - start[2], -180.0f, 1.6f);
}

TEST(SmallBehaviours, RotateTurnsAboutTheVerticalAxisAtAHundredDegreesASecondFromItsStartingAngles) {
    TestWorld world;
    auto& object = world->CreateObject("Card");
    object.transform().localRotation = 15;
    object.transform().localScale = {2, 1};
    auto& rotate = object.AddComponent<ui::Rotate>();
    // Start runs in this frame and stores the scale {2, 1} and the depth angle 15 that the later
    // checks rest on.
    world.Frame();
    const float startY = rotate.angle.y;
    world.Seconds(0.9);
    EXPECT_NEAR(rotate.angle.y - startY, 90.0f, 1.7f);
    // 0.9 s at 100 degrees a second is a quarter turn, and the width is 2 x cos 90 = 0. One frame
    // more turns about 1.7 degrees, which shifts the width by less than 0.06.
    EXPECT_NEAR(object.transform().localScale.x, 0.0f, 0.06f);  // edge on
    EXPECT_FLOAT_EQ(object.transform().localScale.y, 1);
    EXPECT_FLOAT_EQ(object.transform().localRotation, 15);
    world.Seconds(0.9);
    EXPECT_NEAR(object.transform().localScale.x, -2.0f, 0.05f);  // its back, mirrored
}

TEST(SmallBehaviours, TheDarkenerShowsWhileItsObjectIsActive) {
    TestWorld world;
    auto& darkener = world->CreateObject("Darkener");
    darkener.SetActive(false);
    auto& popup = world->CreateObject("Popup");
    popup.SetActive(false);
    popup.AddComponent<ui::DarkenBackground>()._bgDarkener = &darkener;
    // The reference is assigned before this first activation because OnEnable does nothing with an
    // empty one, which would leave the darkener hidden.
    popup.SetActive(true);
    EXPECT_TRUE(darkener.activeSelf());
    popup.SetActive(false);
    EXPECT_FALSE(darkener.activeSelf());
}

// Gives each test a build of two screens: index 0 has no input dispatcher and index 1 brings its
// own. Count looks at root objects only and skips destroyed ones, so a leftover of the previous
// screen is not taken for a survivor.
class Screens : public testing::Test {
protected:
    Screens() {
        world->SetBuild({"test", {[](engine::Engine& e) { e.CreateObject("Plain"); },
                                  [](engine::Engine& e) { e.CreateObject("OwnDispatcher").AddComponent<ui::InputDispatcher>(); }}});
    }
    int Count(std::string_view name) {
        int n = 0;
        for (const auto& root : world->roots())
            if (root->name() == name && !root->destroyed()) ++n;
        return n;
    }
    TestWorld world;
};

TEST_F(Screens, AKeptObjectSurvivesScreenChangesFromItsFirstStart) {
    world->LoadScreen(0);
    world.Frame();
    world->CreateObject("Kept").AddComponent<ui::DontDestroy>();
    world->CreateObject("Dropped");
    // DontDestroy registers its object in Start, which needs this frame; a screen change before it
    // would drop "Kept" too.
    world.Frame();
    world->LoadScreen(1);
    world.Frames(2);
    EXPECT_EQ(Count("Kept"), 1);
    EXPECT_EQ(Count("Dropped"), 0);
}

TEST_F(Screens, AScreenWithoutAnInputDispatcherGetsExactlyOneAndOneWithItsOwnGetsNone) {
    world->LoadScreen(0);
    world.Frame();
    auto& guard = world->CreateObject("Guard");
    guard.AddComponent<ui::DontDestroy>();
    guard.AddComponent<ui::EventSystemChecker>();
    world.Frame();
    // Going back to screen 0 shows that the checker acts on every load, not just the first. On
    // screen 1 the count is 0 because the object made for screen 0 has gone and the screen's own
    // dispatcher stops a new one.
    for (int screen : {0, 1, 0}) {
        SCOPED_TRACE(screen);
        world->LoadScreen(screen);
        world.Frames(2);
        EXPECT_EQ(Count("EventSystem"), screen == 0 ? 1 : 0);
        if (screen == 0) {
            auto* dispatcher = world->Find("EventSystem")->GetComponent<ui::InputDispatcher>();
            ASSERT_NE(dispatcher, nullptr);
            EXPECT_TRUE(dispatcher->forceModuleActive);
        }
    }
}

TEST_F(Screens, TheDispatcherCarriesTheScreensDragThreshold) {
    auto& object = world->CreateObject("Dispatcher");
    object.SetActive(false);
    object.AddComponent<ui::InputDispatcher>().dragThreshold = 24;
    // Still the event system's own value: the component hands over its threshold in OnEnable, not
    // when the field is set.
    EXPECT_EQ(world->events().dragThreshold, 10);
    object.SetActive(true);
    EXPECT_EQ(world->events().dragThreshold, 24);
}

}  // namespace
