// Without a settings file no build talks to the network: every outside address is empty.

#include "app/App.h"
#include "app/HeadlessFrontEnd.h"
#include "content/Registry.h"
#include "engine/Engine.h"
#include "engine/Network.h"
#include "engine/Web.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(NoSettings, NoBuildSendsARequestOrLooksUpAName) {
    engine::Log::SetEcho(false);
    for (const auto& build : content::Builds()) {
        testing_support::TempDir dir;
        app::Options options;
        options.build = build;
        options.headless = true;
        options.autoplay = true;
        options.frames = 1800;  // half a minute of play, through the start screens into the game
        options.dataDir = dir / "data";
        app::App app(options, testing_support::ContentRoot());
        ASSERT_TRUE(app.Start()) << build;
        app::HeadlessFrontEnd frontEnd(app.engine());
        std::ostringstream out;
        app.Run(frontEnd, out);
        EXPECT_GT(app.engine().frameCount(), 0u) << build;
        EXPECT_EQ(app.engine().web().sent(), 0u) << build;
        EXPECT_EQ(app.engine().network().lookups(), 0u) << build;
        EXPECT_EQ(app.engine().network().echoes(), 0u) << build;
    }
    engine::Log::SetEcho(true);
}

}  // namespace
