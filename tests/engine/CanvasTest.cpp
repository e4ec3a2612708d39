/*
 * Checks how a canvas maps its reference layout to screens of other sizes, and how images take
 * their size, fill and opacity. The scaling test runs once per screen: it compares scale and
 * canvas size with worked values, converts a point both ways, then looks for boxes where the
 * canvas says they are. A second canvas test changes the screen size while the world is running.
 * The remaining tests read an image's properties directly and need no frame.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/UiScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vec2;
using testing_support::TestWorld;

namespace {

struct ScreenCase {
    int width, height;
    // At 1 the height alone sets the scale, at 0 the width alone. Values in between blend the two
    // ratios by their powers, not by a plain average.
    float match;
    float scale;       // screen pixels per canvas pixel
    Vec2 canvasSize;   // the screen in canvas pixels
};

// GoogleTest finds this function by its name and argument type and uses it to print the parameter
// when a case fails.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " match " << c.match; }

class CanvasScaling : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScaling, MapsTheReferenceLayoutOntoTheScreen) {
    const auto& sc = GetParam();
    engine::EngineConfig config;
    config.screenWidth = sc.width;
    config.screenHeight = sc.height;
    TestWorld world(config);
    auto& canvas = ui_scene::MakeCanvas(world, "canvas");
    canvas.matchWidthOrHeight = sc.match;
    world.Frame();  // a changed match takes effect at the canvas's next update
    EXPECT_NEAR(canvas.scaleFactor(), sc.scale, 1e-4);
    EXPECT_NEAR(canvas.canvasSize().x, sc.canvasSize.x, 0.05);
    EXPECT_NEAR(canvas.canvasSize().y, sc.canvasSize.y, 0.05);

    // For the 1280 x 720 case this is the point (320, 540). At a scale of 2/3 its x becomes 480
    // canvas pixels.
    const Vec2 screen{float(sc.width) * 0.25f, float(sc.height) * 0.75f};
    const Vec2 world2 = canvas.ScreenToWorld(screen);
    EXPECT_NEAR(world2.x, screen.x / sc.scale, 0.01);
    EXPECT_NEAR(canvas.WorldToScreen(world2).x, screen.x, 0.01);
    EXPECT_NEAR(canvas.WorldToScreen(world2).y, screen.y, 0.01);

    // A box in the middle and one 100 canvas pixels inside the top-right corner of the
    // reference layout's height are hit where the canvas maps them.
    auto& middle = ui_scene::MakeBox(canvas.gameObject(), "middle", {0, 0}, {100, 100});
    // Box positions count from the middle of the canvas. On a 1920 x 1080 canvas half is (960,
    // 540), so the corner box is centred at (860, 440).
    const Vec2 half = sc.canvasSize * 0.5f;
    auto& corner = ui_scene::MakeBox(canvas.gameObject(), "corner", {half.x - 100, half.y - 100}, {100, 100});
    world.Frame();
    // Gives the name of the first object hit, or an empty string when nothing lies under the
    // point, so a miss can be compared like a hit.
    const auto hit = [&](Vec2 s) {
        const auto hits = world->events().RaycastAll(s);
        return hits.empty() ? std::string() : hits.front()->name();
    };
    EXPECT_EQ(hit({float(sc.width) / 2, float(sc.height) / 2}), "middle");
    EXPECT_EQ(hit(canvas.WorldToScreen(corner.transform().position().xy())), "corner");
    // The box reaches 50 canvas pixels to each side of its centre, so a point 60 to the right
    // misses it by 10.
    EXPECT_EQ(hit(canvas.WorldToScreen(middle.transform().position().xy() + Vec2{60, 0})), "");
}

// In the last case the ratios to 1920 x 1080 are 1.25 and 1. Halfway between them in powers is the
// square root of 1.25, about 1.118, and 2400 and 1080 divided by that give the canvas size. The
// two 1440 x 1080 cases differ only in match: by height the scale is 1, by width 1440 / 1920 =
// 0.75.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaling,
                         ::testing::Values(ScreenCase{1920, 1080, 1, 1, {1920, 1080}},
                                           ScreenCase{1280, 720, 1, 2.f / 3, {1920, 1080}},
                                           ScreenCase{3840, 2160, 1, 2, {1920, 1080}},
                                           ScreenCase{2560, 1080, 1, 1, {2560, 1080}},
                                           ScreenCase{1440, 1080, 1, 1, {1440, 1080}},
                                           ScreenCase{1440, 1080, 0, 0.75f, {1920, 1440}},
                                           ScreenCase{2400, 1080, 0.5f, 1.1180340f, {2146.6252f, 965.9816f}}));

TEST(Canvas, FollowsAChangeOfScreenSize) {
    TestWorld world;
    auto& canvas = ui_scene::MakeCanvas(world, "canvas");
    auto& box = ui_scene::MakeBox(canvas.gameObject(), "box", {0, 0}, {100, 100});
    world.Frame();
    world->SetScreenSize(1280, 1080);  // wider: the canvas grows to 1280 x 1080 canvas pixels
    // The box now spans x from 590 to 690. With the old width it lay around x = 960, so a raycast
    // that used the outdated layout would miss it here.
    const auto hits = world->events().RaycastAll({640, 540});  // before any update has run
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front(), &box);
    world->SetScreenSize(960, 540);
    world.Frame();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    // The position is in canvas pixels: the middle of the screen, (480, 270), divided by the scale
    // of 0.5.
    EXPECT_EQ(canvas.transform().position().xy(), (Vec2{960, 540}));
    const auto small = world->events().RaycastAll({480, 270});
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small.front(), &box);
}

TEST(Image, FillAmountIsClampedToZeroToOne) {
    TestWorld world;
    auto& image = world->CreateObject("image").AddComponent<engine::Image>();
    // The pairs cover a value below the range, both of its ends, one inside and one above.
    for (const auto& [given, kept] : std::vector<std::pair<float, float>>{{-0.5f, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {7, 1}}) {
        image.SetFillAmount(given);
        EXPECT_FLOAT_EQ(image.fillAmount, kept) << given;
    }
}

TEST(Image, NativeSizeIsTheSpritesSize) {
    TestWorld world;
    auto& image = world->CreateObject("image").AddComponent<engine::Image>();
    image.SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(image.transform().size, (Vec2{100, 100}));
    engine::Sprite sprite{"A", "letters", {}, {300, 150}};
    image.sprite = &sprite;
    image.SetNativeSize();
    EXPECT_EQ(image.transform().size, (Vec2{300, 150}));
}

TEST(CanvasGroup, AlphasMultiplyDownTheTree) {
    TestWorld world;
    auto& canvas = ui_scene::MakeCanvas(world, "canvas");
    auto& outer = canvas.gameObject().AddChild("outer");
    outer.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    auto& inner = outer.AddChild("inner");
    auto& innerGroup = inner.AddComponent<engine::CanvasGroup>();
    innerGroup.alpha = 0.5f;
    auto& image = *ui_scene::MakeBox(inner, "image", {0, 0}).GetComponent<engine::Image>();
    image.color = {1, 0, 0, 0.8f};
    // The image's own alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2. The colour
    // channels are left alone, as the next check shows.
    EXPECT_FLOAT_EQ(image.drawColor().a, 0.2f);
    EXPECT_FLOAT_EQ(image.drawColor().r, 1.f);
    innerGroup.SetEnabled(false);  // a disabled group has no say
    // Only the outer group still counts: 0.8 * 0.5 = 0.4. No frame runs in between, so the change
    // has to show at once.
    EXPECT_FLOAT_EQ(image.drawColor().a, 0.4f);
}

}  // namespace
