// The shop as it stands when the train has arrived, at 4:3, 16:9 and 20:9: its front (awning
// included) clears the screen's controls (money, repeat, pause), and the hint carries the gift
// to the train's gift seats.

#include "app/LayoutCheck.h"
#include "content/Registry.h"
#include "letters/GameManager.h"
#include "letters/Shop.h"
#include "tests/app/ShapesAndLanguages.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes a box as (left,bottom)-(right,top) for the failure messages. The cast cuts off the
// fraction, so 12.9 prints as 12; the checks themselves use the full values.
std::string Describe(const app::CanvasBox& b) {
    return "(" + std::to_string(int(b.left)) + "," + std::to_string(int(b.bottom)) + ")-(" + std::to_string(int(b.right)) +
           "," + std::to_string(int(b.top)) + ")";
}

class ShopLayout : public ::testing::TestWithParam<layout_tests::ShapeAndLanguage> {};

TEST_P(ShopLayout, TheShopFrontClearsTheControlsAndTheHintEndsOnTheWagon) {
    engine::Log::SetEcho(false);
    // The screen's shape goes in with the configuration, before any content is loaded.
    testing_support::TestWorld world(layout_tests::ConfigFor(GetParam()));
    ASSERT_TRUE(content::Install(world.engine(), "letters"));
    world->LoadScreen(0);
    world.Frames(2);
    letters::GameManager::Instance()->StartGame(quarn::enums::GameDifficulty::Easy);
    world.Seconds(0.5);
    auto* holder = world->Find("TaskHolder");
    ASSERT_NE(holder, nullptr);
    // Puts the shop straight into the running game's task holder, so the test need not play on
    // until the shop comes up.
    auto* shop = world->Instantiate("Tasks/Shop", holder);
    ASSERT_NE(shop, nullptr);
    world.Frame();

    const auto* front = shop->FindDeep("ShopFront");
    ASSERT_NE(front, nullptr);
    const auto frontBox = app::CanvasBoxOf(*front);
    // The controls are looked up in the whole world, while the front is searched for within this
    // shop only.
    for (const char* name : {"MoneyHolder", "RepeatButton", "PauseButton"}) {
        const auto* control = world->Find(name);
        ASSERT_NE(control, nullptr) << name;
        const auto box = app::CanvasBoxOf(*control);
        EXPECT_FALSE(app::Overlap(frontBox, box, 0))
            << "the shop " << Describe(frontBox) << " lies under " << name << " " << Describe(box);
    }

    // The hint's line ends over the wagon, where the gift seats are.
    const auto* line = shop->FindDeep("ExampleLine");
    const auto* wagon = world->Find("Wagon");
    ASSERT_TRUE(line && wagon);
    const auto& l = line->transform();
    const float angle = l.localRotation * 3.14159265f / 180;
    // The line turns about its centre, so its end is the centre plus half its length along its
    // direction. With a length of 400 at 90 degrees that is 200 straight above the centre.
    const engine::Vec2 end{l.localPosition.x + std::cos(angle) * l.size.x / 2, l.localPosition.y + std::sin(angle) * l.size.x / 2};
    const auto wagonBox = app::CanvasBoxOf(*wagon);
    const auto shopBox = app::CanvasBoxOf(*shop);
    // The end is relative to the shop's middle; adding the centre of the shop's box brings it into
    // the coordinates of the wagon's box.
    const float x = (shopBox.left + shopBox.right) / 2 + end.x, y = (shopBox.bottom + shopBox.top) / 2 + end.y;
    EXPECT_TRUE(x > wagonBox.left && x < wagonBox.right) << x << " is off the wagon " << Describe(wagonBox);
    // The end may lie up to 120 above the wagon's top edge: with the top at -200, anything below
    // -80 passes.
    EXPECT_TRUE(y > wagonBox.bottom && y < wagonBox.top + 120) << y << " is off the wagon " << Describe(wagonBox);
    engine::Log::SetEcho(true);
}

// Only the shape varies here. One language keeps it to three runs, with names such as
// 1440x1080_EN, where the shared list of shapes and languages would give twelve.
INSTANTIATE_TEST_SUITE_P(AllShapes, ShopLayout,
                         ::testing::Combine(::testing::Values(layout_tests::Shape{1440, 1080}, layout_tests::Shape{1920, 1080},
                                                              layout_tests::Shape{2400, 1080}),
                                            ::testing::Values("EN")),
                         layout_tests::Name);

}  // namespace
