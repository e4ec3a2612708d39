/*
 * Checks how scripts and tools find an object by path, tell whether it is shown, locate it on the
 * screen and read its label. Each test builds a small object tree in a world of its own and puts
 * the query to it directly, mostly without stepping a frame. The path and visibility tests run
 * tables of cases, whose text is printed with a failure to name the case.
 */
#include "app/ObjectQuery.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using testing_support::TestWorld;

TEST(ObjectQuery, APathMatchesTheEndOfTheObjectsPathFromItsRoot) {
    TestWorld world;
    auto& root = world->CreateObject("Canvas");
    auto& button = world->CreateObject("TapButton", &root);
    auto& caption = world->CreateObject("Caption", &button);
    // Names match whole, so "Button" does not stand for "TapButton", and no level between may be
    // left out. A leading slash ties the path to the root, and an empty path matches nothing.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Caption", true},       {"TapButton/Caption", true}, {"Canvas/TapButton/Caption", true},
        {"/Canvas/TapButton/Caption", true}, {"Button/Caption", false},   {"Canvas/Caption", false},
        {"/TapButton/Caption", false},       {"X/Canvas/TapButton/Caption", false}, {"", false},
        {"TapButton", false},
    };
    for (const auto& [path, matches] : cases) EXPECT_EQ(app::MatchesPath(caption, path), matches) << path;
    // The caption lies below TapButton but its path does not end there, so only the button is
    // found.
    EXPECT_EQ(app::FindByPath(world.engine(), "TapButton"), (std::vector<GameObject*>{&button}));
}

TEST(ObjectQuery, ShownMeansActiveAndVisibleThroughCanvasGroups) {
    struct Case {
        const char* what;
        std::function<void(GameObject& parent, GameObject& object)> setUp;
        bool shown;
    };
    // Each case changes a picture that starts out shown. Only a group alpha of 0 hides it; at 0.5
    // it still counts as shown.
    const std::vector<Case> cases = {
        {"active image", [](GameObject&, GameObject&) {}, true},
        {"inactive parent", [](GameObject& parent, GameObject&) { parent.SetActive(false); }, false},
        {"inactive itself", [](GameObject&, GameObject& object) { object.SetActive(false); }, false},
        {"group alpha 0 above", [](GameObject& parent, GameObject&) { parent.AddComponent<engine::CanvasGroup>().alpha = 0; }, false},
        {"group alpha 0.5 above", [](GameObject& parent, GameObject&) { parent.AddComponent<engine::CanvasGroup>().alpha = 0.5f; }, true},
        {"disabled group of alpha 0", [](GameObject& parent, GameObject&) {
             // The group is switched off after its alpha is set: a disabled group no longer hides
             // what is below it.
             parent.AddComponent<engine::CanvasGroup>().alpha = 0;
             parent.GetComponent<engine::CanvasGroup>()->SetEnabled(false);
         }, true},
        {"transparent image", [](GameObject&, GameObject& object) { object.GetComponent<engine::Image>()->color.a = 0; }, false},
        {"disabled image", [](GameObject&, GameObject& object) { object.GetComponent<engine::Image>()->SetEnabled(false); }, false},
    };
    for (const auto& c : cases) {
        // A new world for each case, since setUp changes the objects for good.
        TestWorld world;
        auto& canvas = world->CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& parent = world->CreateObject("Panel", &canvas);
        auto& object = world->CreateObject("Picture", &parent);
        object.AddComponent<engine::Image>();
        c.setUp(parent, object);
        EXPECT_EQ(app::IsShown(object), c.shown) << c.what;
        // The canvas sits above the panel and the picture, so no case may change its answer.
        EXPECT_TRUE(app::IsShown(canvas)) << "a container without a graphic is shown when active";
    }
}

TEST(ObjectQuery, TheScreenCentreGoesThroughTheCanvasScale) {
    engine::EngineConfig config;
    config.screenWidth = 960;
    config.screenHeight = 540;
    TestWorld world(config);
    auto& canvas = world->CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& object = world->CreateObject("Corner", &canvas);
    // The 960x540 screen shows the canvas at half scale: 400 units right of the centre are 200
    // pixels, so x is 480 + 200 = 680, and 200 units up give y = 270 + 100 = 370.
    object.transform().localPosition = {400, 200, 0};
    const auto centre = app::ScreenCentre(object);
    EXPECT_NEAR(centre.x, 480 + 200, 0.01);
    EXPECT_NEAR(centre.y, 270 + 100, 0.01);
}

TEST(ObjectQuery, TheLabelIsTheObjectsOwnTextOrTheFirstBelowIt) {
    TestWorld world;
    auto& button = world->CreateObject("Button");
    EXPECT_EQ(app::LabelOf(button), nullptr);
    auto& caption = world->CreateObject("Caption", &button).AddComponent<engine::Text>();
    caption.text = "Play";
    // An inactive caption must still be found, so the label lookup does not depend on what is
    // shown.
    caption.gameObject().SetActive(false);
    EXPECT_EQ(app::LabelOf(button), &caption);
    auto& own = button.AddComponent<engine::Text>();
    // The button's own text wins although the caption was there first.
    EXPECT_EQ(app::LabelOf(button), &own);
}

}  // namespace
