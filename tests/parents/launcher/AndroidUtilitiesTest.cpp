// The device utilities on the launcher screen: the utilities class named by the setting is looked
// up once, its singleton kept and given the activity the app runs in now; a name the device has
// no class for, or none, is one line and the screen goes on.

#include "tests/parents/launcher/LauncherWorld.h"

#include "engine/platform/DeviceUtilities.h"
#include "parents/launcher/androidUtilities.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace launcher_tests {
namespace {

parents::androidUtilities& Component(LauncherWorld& w) {
    auto* component = w.engine().FindObjectOfType<parents::androidUtilities>();
    EXPECT_TRUE(component);
    return *component;
}

engine::EngineConfig WithClassName(std::string name) {
    engine::EngineConfig config;
    config.settings.Set("androidUtilitiesClass", std::move(name));
    return config;
}

TEST(AndroidUtilities, TheDesktopClassGetsTheActivityOfThisRun) {
    const engine::ActivityContext first{"org.learnapp.launcher", {}};
    LauncherWorld w([&](LauncherWorld& world) {
        world.engine().SetCurrentActivity({first.packageName, world.world.dataDir()});
    });
    const auto singleton = w.engine().utilityClasses().Instance(engine::kDesktopUtilitiesClass);
    ASSERT_TRUE(singleton);
    EXPECT_EQ(Component(w).utilities(), singleton.get());
    const auto& context = static_cast<engine::DesktopUtilities&>(*singleton).context();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->packageName, first.packageName);
    EXPECT_EQ(context->dataDir, w.world.dataDir());
    EXPECT_TRUE(w.log.Contains("Device utilities: the context is org.learnapp.launcher"));

    // The next run is another activity, and its utilities hear of that one.
    w.Restart([](LauncherWorld& world) { world.engine().SetCurrentActivity({"org.learnapp.other", world.world.dataDir()}); });
    const auto next = w.engine().utilityClasses().Instance(engine::kDesktopUtilitiesClass);
    ASSERT_TRUE(static_cast<engine::DesktopUtilities&>(*next).context());
    EXPECT_EQ(static_cast<engine::DesktopUtilities&>(*next).context()->packageName, "org.learnapp.other");
}

// A utilities class of the device's own, found by the configured name: its "instance" is asked
// once, the singleton kept, and "setContext" called once with the current activity.
class RecordingUtilities : public engine::DeviceUtilities {
public:
    void setContext(const engine::ActivityContext& context) override { contexts.push_back(context); }
    std::vector<engine::ActivityContext> contexts;
};

TEST(AndroidUtilities, TheConfiguredClassIsLookedUpByNameAndKept) {
    const auto utilities = std::make_shared<RecordingUtilities>();
    int instanceCalls = 0;
    const engine::ActivityContext current{"org.learnapp.launcher", "/data/of/this/run"};
    LauncherWorld w(
        [&](LauncherWorld& world) {
            world.engine().utilityClasses().Register("com.example.tools.Utilities", [&] {
                ++instanceCalls;
                return utilities;
            });
            world.engine().SetCurrentActivity(current);
        },
        WithClassName("com.example.tools.Utilities"));
    w.world.Seconds(1);
    EXPECT_EQ(instanceCalls, 1);
    EXPECT_EQ(Component(w).utilities(), utilities.get());
    ASSERT_EQ(utilities->contexts.size(), 1u);
    EXPECT_EQ(utilities->contexts.front(), current);
    EXPECT_FALSE(w.log.Contains("Android utilities:"));
}

TEST(AndroidUtilities, AnUnknownOrEmptyClassNameIsOneLineAndTheScreenGoesOn) {
    const struct {
        const char* className;
        const char* line;
    } cases[] = {
        {"", "Android utilities: no utilities class is set (androidUtilitiesClass)"},
        {"com.example.Missing", "Android utilities: this device has no class com.example.Missing; the app goes on without it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        LauncherWorld w({}, WithClassName(c.className));
        EXPECT_EQ(w.log.Count("Android utilities:"), 1u);
        EXPECT_TRUE(w.log.Contains(c.line));
        EXPECT_FALSE(Component(w).utilities());
        // The desktop's own utilities were not given a context on the wrong name's behalf.
        const auto desktop = w.engine().utilityClasses().Instance(engine::kDesktopUtilitiesClass);
        EXPECT_FALSE(static_cast<engine::DesktopUtilities&>(*desktop).context());
        w.world.Seconds(1.5);
        EXPECT_TRUE(w.Shown("Tile_letterloop/Play") || w.Shown("Tile_letterloop/Install"));
        w.Tap("LockButton");
        EXPECT_FALSE(core::GameData::IsParentUnlocked());
    }
}

}  // namespace
}  // namespace launcher_tests
