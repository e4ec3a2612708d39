// The train as a child sees it, wherever it stands (the letters menu, the letters game, the
// numbers game) and at 4:3, 16:9 and 20:9: it runs forwards, so the locomotive leads (the
// scenery scrolls to the left, the train travels to the right), its chimney stands on the boiler
// at the front, and the character sits in the cab at the back, between its back wall (the
// locomotive's picture) and its front (drawn over him).

#include "app/LayoutCheck.h"
#include "content/Registry.h"
#include "engine/scene/GameObject.h"
#include "letters/GameManager.h"
#include "tests/app/ShapesAndLanguages.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quarn::enums::GameDifficulty;

float CentreX(const app::CanvasBox& box) { return (box.left + box.right) / 2; }
float CentreY(const app::CanvasBox& box) { return (box.bottom + box.top) / 2; }

void CheckTrain(engine::Engine& engine, const std::string& where) {
    const auto* train = engine.Find("Train");
    ASSERT_NE(train, nullptr) << where;
    const auto* wagon = train->FindDeep("Wagon");
    const auto* locomotive = train->FindDeep("Locomotive");
    ASSERT_TRUE(wagon && locomotive) << where;
    const auto* chimney = locomotive->FindDeep("Chimney");
    const auto* tobbu = locomotive->FindDeep("Tobbu");
    const auto* cab = locomotive->FindDeep("Cab");
    ASSERT_TRUE(chimney && tobbu && cab) << where;

    const auto w = app::CanvasBoxOf(*wagon), l = app::CanvasBoxOf(*locomotive);
    const auto c = app::CanvasBoxOf(*chimney), t = app::CanvasBoxOf(*tobbu);
    EXPECT_GT(l.left, CentreX(w)) << where << ": the locomotive must lead, in front of (right of) the wagon";
    EXPECT_GE(l.left, w.right - 40) << where << ": wagon and locomotive only touch at the coupling";

    EXPECT_GT(c.left, CentreX(l)) << where << ": the chimney stands at the front of the boiler";
    EXPECT_LT(c.right, l.right) << where;
    EXPECT_LT(c.bottom, l.top) << where << ": the chimney floats above the locomotive";
    EXPECT_GT(c.bottom, CentreY(l)) << where << ": the chimney's foot is on the boiler's top";

    EXPECT_GE(t.left, l.left) << where << ": the character sits inside the cab";
    EXPECT_LT(t.right, CentreX(l) + 20) << where << ": the cab is at the back of the locomotive";
    EXPECT_LE(t.top, l.top + 10) << where << ": the character stands out of the cab's roof";
    EXPECT_GT(t.bottom, l.bottom) << where << ": the character hangs below the locomotive";
    EXPECT_GT(cab->siblingIndex(), tobbu->siblingIndex()) << where << ": the cab's front is drawn over the character";
}

class TrainLayout : public ::testing::TestWithParam<layout_tests::ShapeAndLanguage> {};

TEST_P(TrainLayout, TheLocomotiveLeadsWithItsChimneyOnTheBoilerAndTheCharacterInTheCab) {
    engine::Log::SetEcho(false);
    {
        testing_support::TestWorld world(layout_tests::ConfigFor(GetParam()));
        ASSERT_TRUE(content::Install(world.engine(), "letters"));
        world->LoadScreen(0);
        world.Frames(2);
        CheckTrain(world.engine(), "letters menu");
        letters::GameManager::Instance()->StartGame(GameDifficulty::Easy);
        world.Seconds(0.5);
        CheckTrain(world.engine(), "letters game");
    }
    {
        testing_support::TestWorld world(layout_tests::ConfigFor(GetParam()));
        ASSERT_TRUE(content::Install(world.engine(), "numbers"));
        world->LoadScreen(2);
        world.Seconds(0.5);
        CheckTrain(world.engine(), "numbers game");
    }
    engine::Log::SetEcho(true);
}

INSTANTIATE_TEST_SUITE_P(AllShapes, TrainLayout,
                         ::testing::Combine(::testing::Values(layout_tests::Shape{1440, 1080}, layout_tests::Shape{1920, 1080},
                                                              layout_tests::Shape{2400, 1080}),
                                            ::testing::Values("EN")),
                         layout_tests::Name);

}  // namespace
