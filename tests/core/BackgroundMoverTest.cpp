/*
 * Checks how a BackgroundMover slides the landscape, the track and the task holder to the left by
 * the round driver's task distance within one second and then calls back. The fixture builds the
 * scene, lets a TestDriver make itself current and runs one frame so that the mover starts; the
 * tests then call StartMove and step frames, 60 to the second, reading positions in between. A
 * derived fixture turns on layered movement, in which the layers travel at their own rates while
 * the landscape object stays put. Resetting, cycling the backgrounds and a world with no driver
 * are covered too.
 */
#include "core/BackgroundMover.h"
#include "engine/animation/Animator.h"
#include "tests/core/CoreFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using core::BackgroundMover;
using core_tests::TestDriver;
using testing_support::TestWorld;

namespace {

TEST(MoveEasing, CubicInToTheMiddleThenSineOut) {
    struct Case {
        float s;
        float e;
    };
    // The cases off the middle tell the two halves apart: 0.25 gives 4 * 0.25^3 = 1/16 from the
    // cubic, and 0.75 gives about 0.854 from the sine, where a mirrored cubic would give 0.9375.
    const Case cases[] = {{0, 0}, {0.25f, 1.0f / 16}, {0.5f, 0.5f}, {0.75f, 0.5f * (1 - std::cos(0.75f * 3.14159265f))}, {1, 1}};
    for (const auto& c : cases) EXPECT_NEAR(core::MoveEasing(c.s), c.e, 1e-6) << c.s;
}

// A scene: the landscape (the mover) with three backgrounds of three layers, the track, the task
// holder, and a driver whose train holder has the train's and the chimney's animators.
class BackgroundMoverTest : public ::testing::Test {
protected:
    explicit BackgroundMoverTest(bool layered = false) {
        auto& screen = world->CreateObject("Screen");
        auto& landscape = screen.AddChild("Landscape");
        landscape.transform().localPosition = {100, 20, 0};
        for (int b = 0; b < 3; ++b) {
            auto& background = landscape.AddChild("Background" + std::to_string(b));
            for (int layer = 0; layer < 3; ++layer) background.AddChild("Layer" + std::to_string(layer));
        }
        track = &screen.AddChild("Track");
        track->transform().localPosition = {100, -400, 0};
        taskHolder = &screen.AddChild("TaskHolder");
        taskHolder->transform().localPosition = {0, 0, 0};

        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters = {{"MoveTrain", engine::ParameterType::Bool, 0}, {"Move", engine::ParameterType::Bool, 0}};
        auto& trainObject = screen.AddChild("Train");
        auto& train = trainObject.AddComponent<engine::Animator>();
        train.SetController(controller);
        auto& chimney = trainObject.AddChild("Chimney").AddComponent<engine::Animator>();
        chimney.SetController(controller);
        holder = &trainObject.AddComponent<core::TobbuTrainHolder>();
        holder->trainAnimator = &train;
        holder->chimneyAnimator = &chimney;
        holder->tobbuAnimator = &train;

        // The mover is not handed the driver: TestDriver makes itself current in Awake. The
        // distance of 2400 differs from TestDriver's default of 1920, so the expected positions
        // show that it was read from this driver.
        driver = &world->CreateObject("GameManager").AddComponent<TestDriver>();
        driver->train = holder;
        driver->distance = 2400;

        mover = &landscape.AddComponent<BackgroundMover>();
        mover->trackHolder = track;
        // Set before the first frame below, so the mover has its mode and its track when it
        // starts.
        mover->test3DMovement = layered;
        world.Frame();  // the mover starts
    }
    float TaskX() const { return taskHolder->transform().localPosition.x; }
    // Takes child indices, not layer numbers: the mover counts layers from the last child, so
    // layer 1 is child 2.
    engine::GameObject& Layer(int background, int child) { return *mover->gameObject().child(std::size_t(background))->child(std::size_t(child)); }

    TestWorld world;
    engine::GameObject* track = nullptr;
    engine::GameObject* taskHolder = nullptr;
    core::TobbuTrainHolder* holder = nullptr;
    TestDriver* driver = nullptr;
    BackgroundMover* mover = nullptr;
};

// TEST_F builds its fixture without arguments, so the layered mode needs a class of its own to
// pass true to the base.
class LayeredBackgroundMoverTest : public BackgroundMoverTest {
protected:
    LayeredBackgroundMoverTest() : BackgroundMoverTest(true) {}
};

// Sixty frames make up the move. The task holder starts at 0 and reads -150 after 15 frames, -1200
// after 30 and -2400 after 60; the landscape starts at 100 and so ends at -2300.
TEST_F(BackgroundMoverTest, AMoveShiftsByOneTaskDistanceInOneSecondOnTheEasedCurve) {
    int calls = 0;
    mover->StartMove([&] { ++calls; }, false);
    EXPECT_TRUE(holder->trainAnimator->GetBool("MoveTrain"));
    EXPECT_TRUE(holder->chimneyAnimator->GetBool("Move"));
    world.Frames(15);  // a quarter of the time: 1/16 of the way
    EXPECT_NEAR(TaskX(), -2400.0f / 16, 0.01);
    world.Frames(15);  // half the time: half the way
    EXPECT_NEAR(TaskX(), -1200, 0.01);
    EXPECT_NEAR(mover->transform().localPosition.x, 100 - 1200, 0.01);
    // Both start at x = 100 and get the same shift, so exact equality holds even halfway.
    EXPECT_EQ(track->transform().localPosition.x, mover->transform().localPosition.x) << "the track goes with the landscape";
    EXPECT_EQ(track->transform().localPosition.y, -400);
    EXPECT_EQ(calls, 0);
    world.Frames(30);
    EXPECT_FLOAT_EQ(TaskX(), -2400);
    EXPECT_FLOAT_EQ(mover->transform().localPosition.x, 100 - 2400);
    EXPECT_EQ(mover->transform().localPosition.y, 20);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(mover->moving());
    EXPECT_FALSE(holder->trainAnimator->GetBool("MoveTrain"));
    EXPECT_FALSE(holder->chimneyAnimator->GetBool("Move"));
    // A further second shows that the finished move neither calls back again nor shifts the task
    // holder any more.
    world.Frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(TaskX(), -2400);
}

TEST_F(BackgroundMoverTest, AStartMoveDuringAMoveIsIgnoredWithItsCallback) {
    int first = 0, second = 0;
    mover->StartMove([&] { ++first; }, false);
    world.Frames(20);
    mover->StartMove([&] { ++second; }, false);
    // Two seconds would let a queued second move end as well, so -2400 rather than -4800 shows
    // that it was dropped, not postponed.
    world.Seconds(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FLOAT_EQ(TaskX(), -2400);
}

TEST_F(BackgroundMoverTest, TheCallbackMayStartTheNextMove) {
    int calls = 0;
    // The nested StartMove is accepted because the mover no longer counts as moving when it calls
    // back; otherwise it would be ignored as in the test above. Two moves of one second end at
    // -4800, with a tenth of a second to spare.
    mover->StartMove([&] { mover->StartMove([&] { ++calls; }, false); }, false);
    world.Seconds(2.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(TaskX(), -4800);
}

TEST_F(BackgroundMoverTest, AMoveTowardTheSuccessScreenCoversEightTaskDistances) {
    // The longer way, 8 * 2400 = 19200, takes the same one second as a plain move.
    mover->StartMove([] {}, true);
    world.Seconds(1.1);
    EXPECT_FLOAT_EQ(TaskX(), -8 * 2400);
}

TEST_F(BackgroundMoverTest, ResetPositionsPutsEveryMovedPartBack) {
    mover->StartMove([] {}, false);
    world.Seconds(1.1);
    // The second pass resets parts that are already home and expects the same result.
    for (int i = 0; i < 2; ++i) {
        mover->ResetPositions();
        EXPECT_EQ(TaskX(), 0);
        EXPECT_EQ(mover->transform().localPosition, (engine::Vec3{100, 20, 0}));
        EXPECT_EQ(track->transform().localPosition, (engine::Vec3{100, -400, 0}));
    }
}

TEST_F(BackgroundMoverTest, OnlyTheFirstBackgroundShowsAndCyclingWrapsAround) {
    EXPECT_EQ(mover->GetCurrentBackground()->name(), "Background0");
    EXPECT_FALSE(mover->gameObject().child(1)->activeSelf());
    EXPECT_FALSE(mover->gameObject().child(2)->activeSelf());
    // With three backgrounds the third step wraps back to the first, and the fourth goes on from
    // there. After each step the current background is the one that is active.
    for (const char* expected : {"Background1", "Background2", "Background0", "Background1"}) {
        mover->CycleBackgrounds();
        EXPECT_EQ(mover->GetCurrentBackground()->name(), expected);
        for (std::size_t b = 0; b < 3; ++b) {
            auto* background = mover->gameObject().child(b);
            EXPECT_EQ(background->activeSelf(), background == mover->GetCurrentBackground()) << expected;
        }
    }
}

TEST_F(LayeredBackgroundMoverTest, LayersMoveWithTheirFactorsOnTheirEndPositions) {
    mover->StartMove([] {}, false);
    world.Seconds(1.1);
    // Layer 1 is the background's child 2, layer 2 child 1, layer 3 child 0; all start at 0.
    EXPECT_FLOAT_EQ(Layer(0, 2).transform().localPosition.x, -2400);
    // With factors 1.1 and 1.3 these layers end at -2640 and -3120, while layer 1, the track and
    // the task holder travel the plain 2400.
    EXPECT_FLOAT_EQ(Layer(0, 1).transform().localPosition.x, -2400 * 1.1f);
    EXPECT_FLOAT_EQ(Layer(0, 0).transform().localPosition.x, -2400 * 1.3f);
    EXPECT_FLOAT_EQ(track->transform().localPosition.x, 100 - 2400);
    EXPECT_FLOAT_EQ(TaskX(), -2400);
    EXPECT_EQ(mover->transform().localPosition.x, 100) << "the landscape object itself stays";

    // The distance changes between two moves to show that it is read anew for the second. The
    // reset first returns the layer to 0, so it ends at -1920 * 1.1 = -2112.
    driver->distance = 1920;
    mover->ResetPositions();
    mover->StartMove([] {}, false);
    world.Seconds(1.1);
    EXPECT_FLOAT_EQ(Layer(0, 1).transform().localPosition.x, -2112);
}

TEST_F(LayeredBackgroundMoverTest, ResetPutsTheLayersOfEveryBackgroundBack) {
    // Background1 is hidden here; displacing one of its layers by hand shows that a reset reaches
    // more than the background on show.
    Layer(1, 2).transform().localPosition.x = 777;
    mover->StartMove([] {}, false);
    world.Seconds(1.1);
    mover->ResetPositions();
    for (int b = 0; b < 3; ++b)
        for (int layer = 0; layer < 3; ++layer) EXPECT_EQ(Layer(b, layer).transform().localPosition.x, 0) << b << layer;
    EXPECT_EQ(track->transform().localPosition.x, 100);
    EXPECT_EQ(TaskX(), 0);
}

TEST(BackgroundMover, WithoutARoundDriverAMoveIsLoggedAndIgnored) {
    TestWorld world;
    auto& mover = world->CreateObject("Landscape").AddComponent<BackgroundMover>();
    world.Frame();
    testing_support::LogCapture log;
    bool called = false;
    mover.StartMove([&] { called = true; }, false);
    // One and a half seconds outlast a full move, so a callback that was merely late would show up
    // here.
    world.Seconds(1.5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(mover.moving());
    EXPECT_EQ(log.Count("BackgroundMover: no round driver"), 1u);
}

}  // namespace
