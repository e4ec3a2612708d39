// The desktop's apps of the launcher catalogue: each starts this program with a data folder of
// its own under "apps/", whatever the settings say.

#include "app/CatalogueApps.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The folder the app's intent hands to --data-dir.
std::filesystem::path DataFolderOf(const engine::LaunchIntent& intent) {
    const auto& arguments = intent.arguments;
    const auto found = std::find(arguments.begin(), arguments.end(), "--data-dir");
    return found != arguments.end() && found + 1 != arguments.end() ? std::filesystem::path(*(found + 1)) : std::filesystem::path();
}

TEST(CatalogueApps, EveryChildKeepsItsDataInsideTheAppsFolder) {
    const struct {
        const char* prefix;
        const char* launcherApps;
        const char* package;  // the one package that must be there
    } cases[] = {
        {"", "letterloop=letters", "org.learnapp.letterloop"},
        {"com.example.", "letterloop=letters", "com.example.letterloop"},
        {"../../outside.", "letterloop=letters", "org.learnapp.letterloop"},
        {"org/../../x.", "letterloop=letters", "org.learnapp.letterloop"},
        {"..", "letterloop=letters", "org.learnapp.letterloop"},
        {"", "../../outside=letters;letterloop=letters", "org.learnapp.letterloop"},
        {"", "letterloop,../x=letters;numberloop=numbers", "org.learnapp.numberloop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " | " + c.launcherApps);
        testing_support::LogCapture log;
        testing_support::TestWorld world;
        auto& settings = world->settings();
        settings.Set("packagePrefix", c.prefix);
        settings.Set("launcherApps", c.launcherApps);
        app::Options options;
        const auto bridge = app::CatalogueApps(world.engine(), options, "/bin/true");
        const auto intent = bridge->GetLaunchIntentForPackage(c.package);
        ASSERT_TRUE(intent);
        const auto apps = (world->config().dataDir / "apps").lexically_normal();
        EXPECT_EQ(DataFolderOf(*intent).lexically_normal().parent_path(), apps);
        // Nothing else was registered: no intent names a folder beside "apps".
        for (const char* other : {"../../outside.letterloop", "org/../../x.letterloop", "..letterloop",
                                  "org.learnapp.../../outside", "org.learnapp.../x"})
            EXPECT_FALSE(bridge->GetLaunchIntentForPackage(other)) << other;
        if (std::string(c.prefix).find('/') != std::string::npos || std::string(c.prefix) == "..") {
            EXPECT_TRUE(log.Contains("is not a package name ending with")) << "one line says why";
        }
    }
}

}  // namespace
