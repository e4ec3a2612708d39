// Who switches the platform's back key off: buttonSettings when it is created, and the two
// games on their first screen, so that Escape never ends a game.

#include "content/Registry.h"
#include "core/GameData.h"
#include "engine/ui/EventSystem.h"
#include "parents/buttonSettings.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestWorld;

TEST(buttonSettings, SwitchesTheBackKeyOffWhenCreated) {
    TestWorld world;
    auto& settings = world->CreateObject("Settings");
    settings.SetActive(false);
    settings.AddComponent<parents::buttonSettings>();
    EXPECT_TRUE(world->events().backKeyLeavesApp);  // not created while its object is inactive
    settings.SetActive(true);
    EXPECT_FALSE(world->events().backKeyLeavesApp);
    world->events().BackKey();
    world.Frames(2);
    EXPECT_FALSE(world->quitting());
}

TEST(BackKeySwitch, BothGamesSwitchItOffOnTheirFirstScreenAndEscapeNeverEndsThem) {
    for (const char* build : {"numbers", "letters"}) {
        SCOPED_TRACE(build);
        core::GameData::Reset();
        TestWorld world;
        content::Install(world.engine(), build);
        world->LoadScreen(0);
        world.Frame();
        EXPECT_FALSE(world->events().backKeyLeavesApp);
        world.Frames(3);  // the numbers splash passes on to the menu at once without settings
        world->events().BackKey();
        world.Frames(2);
        EXPECT_FALSE(world->quitting());
        world->Quit();
    }
}

}  // namespace
