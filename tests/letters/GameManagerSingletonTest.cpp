// The letters driver as a singleton: made from its template on first use, kept across screen
// loads, alone (a second one removes itself), and its fireworks remade after a screen change.

#include "tests/letters/LettersWorld.h"

#include <gtest/gtest.h>

namespace letters_tests {
namespace {

// Existing looks without creating, while the first call of Instance makes the driver. The order of
// the first lines therefore matters.
TEST(GameManagerSingleton, IsMadeOnceAndSurvivesScreenLoads) {
    LettersWorld world;
    EXPECT_FALSE(letters::GameManager::Existing());
    auto* driver = letters::GameManager::Instance();
    ASSERT_TRUE(driver);
    EXPECT_EQ(letters::GameManager::Instance(), driver);
    EXPECT_EQ(core::RoundDriver::Current(), driver);
    EXPECT_TRUE(driver->audioManager());
    EXPECT_TRUE(driver->alphabetsSpriteAtlas && driver->wordPicturesSpriteAtlas && driver->giftSpriteAtlas);

    // The Ref turns false when its object is destroyed, which a raw pointer could not show. The
    // frame after it gives the second driver time to remove itself.
    const engine::Ref<engine::GameObject> second(world.engine().Instantiate("GameManager"));
    world.world.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(world.engine().FindObjectsOfType<letters::GameManager>().size(), 1u) << "the second one went";
    EXPECT_EQ(letters::GameManager::Instance(), driver);

    // Goes to the game screen and back to the menu, with frames after each load, so the driver has
    // to survive both changes.
    world.engine().LoadScreen(1);
    world.world.Frames(2);
    world.engine().LoadScreen(0);
    world.world.Frames(2);
    EXPECT_EQ(letters::GameManager::Instance(), driver);
}

TEST(GameManagerSingleton, TaskDistanceIsTheScreenWidthButAtLeast1920) {
    // The larger of the two counts: 1280 gives 1920, while 2560 stays 2560. The width is part of
    // the engine's settings, so each case needs a world of its own.
    for (const auto& [width, distance] : {std::pair{1280, 1920}, std::pair{1920, 1920}, std::pair{2560, 2560}}) {
        engine::EngineConfig config;
        config.screenWidth = width;
        LettersWorld world("EN", config);
        EXPECT_EQ(world.driver().TaskDistance, distance) << width;
        EXPECT_EQ(world.driver().taskDistance(), static_cast<float>(distance));
    }
}

TEST(GameManagerSingleton, FireworksAreRemadeOnANewGameScreen) {
    LettersWorld world;
    world.StartGame(GameDifficulty::Easy);
    auto& driver = world.driver();
    driver.IgniteFireworks();
    const engine::Ref<engine::GameObject> first(driver.fireworks());
    ASSERT_TRUE(first);
    // Leaving the game destroys the canvas's children, the fireworks among them, while the driver
    // lives on. It must not hand out the old object in the next game.
    driver.RestartGame();
    world.world.Frames(2);
    EXPECT_FALSE(first) << "gone with the game screen";
    world.StartGame(GameDifficulty::Easy);
    driver.IgniteFireworks();
    ASSERT_TRUE(driver.fireworks());
    EXPECT_EQ(driver.fireworks()->parent(), world.engine().FindWithTag("Canvas"));
}

TEST(GameManagerSingleton, ATestRunStartsARoundWithoutAGameScreen) {
    LettersWorld world;
    auto& driver = world.driver();
    // Has to be set before the first frame, since the driver looks at it when it starts.
    driver.testRun = true;
    world.world.Frame();  // the driver starts
    ASSERT_EQ(driver.taskListInUse().size(), 11u);
    EXPECT_EQ(world.Task(0)->starts, 1);
    world.Task(0)->OnCorrectAnswer();  // no scenery: the train arrives at once
    // No frame has passed since the answer, so the second task was started within that same call.
    EXPECT_EQ(world.Task(1)->starts, 1);
    EXPECT_FALSE(world.Task(0)->gameObject().activeSelf());
}

}  // namespace
}  // namespace letters_tests
