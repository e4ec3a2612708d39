// The window follows the wall clock, capped at the engine's target frame rate, and a stall
// counts as a short step so the game does not jump.
#if LEARNAPP_HAS_DESKTOP

#include "app/desktop/DesktopFrontEnd.h"
#include "engine/scene/Engine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(DesktopTime, FramesFollowTheWallClockCappedAndClamped) {
    testing_support::TempDir data;
    engine::EngineConfig config;
    config.contentRoot = data.path();
    config.dataDir = data.path();
    engine::Engine engine(config);
    engine.targetFrameRate = 50;
    auto frontEnd = app::DesktopFrontEnd::Open(engine, {});
    ASSERT_TRUE(frontEnd);

    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(frontEnd->Frame());  // the first frame starts the clock
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(frontEnd->Frame());
        EXPECT_GE(engine.deltaTime(), 0.02f * 0.98f) << "faster than the target frame rate";
        EXPECT_LE(engine.deltaTime(), float(app::DesktopFrontEnd::kMaxDelta));
    }
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5 * 0.02 * 0.98);

    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    ASSERT_TRUE(frontEnd->Frame());
    EXPECT_FLOAT_EQ(engine.deltaTime(), float(app::DesktopFrontEnd::kMaxDelta));
}

}  // namespace

#endif
