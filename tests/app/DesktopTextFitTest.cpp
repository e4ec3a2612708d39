// No text is wider or taller than its box on any letters screen, in every language: each shown
// label is measured as the window draws it (best fit, app/desktop/TextFit.h) with the real fonts,
// along the screen tour. Label boxes are in canvas pixels and the same on every screen shape
// (only where the screen's edges are changes), so one shape measures them all.

#if LEARNAPP_HAS_DESKTOP

#include "app/ObjectQuery.h"
#include "app/ScreenTour.h"
#include "app/desktop/DesktopFrontEnd.h"
#include "app/desktop/Fonts.h"
#include "app/desktop/TextCache.h"
#include "app/desktop/TextFit.h"
#include "content/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fmt/format.h>

#include <set>
#include <string>

namespace {

// Walks the object and its descendants depth first and checks each shown label against its own
// box. The caller's set carries over from root to root and from stop to stop, so its size at the
// end is the number of different labels measured.
void CheckTexts(const engine::GameObject& object, app::desktop::TextCache& texts,
                const std::string& stop, std::set<std::string>& measured) {
    // An inactive object hides its whole subtree, so the walk ends here without visiting the
    // children.
    if (!object.activeInHierarchy()) return;
    if (auto* text = object.GetComponent<engine::Text>();
        text && !text->text.empty() && app::IsShown(object) && text->fontSize > 0) {
        const auto box = object.transform().size;
        // A label counts as seen when its text, weight, font size and box all match; the same word
        // in a smaller box is measured anew. The stop is left out, so a label that returns at a
        // later stop is not fitted twice.
        const auto seen = fmt::format("{}|{}|{}|{}x{}", text->text, text->bold, text->fontSize, box.x, box.y);
        if (!measured.insert(seen).second) {
            // Only the measuring is skipped for a repeat: its children may hold labels not yet
            // seen, so the walk goes on below it.
            for (const auto& child : object.children()) CheckTexts(*child, texts, stop, measured);
            return;
        }
        app::desktop::TextKey key;
        key.text = text->text;
        key.face = app::desktop::Fonts::FaceFor(text->text, text->bold);
        key.pixelSize = text->fontSize;
        // Rounding to the nearest pixel takes a box of 119.6 as 120, where a plain cast would cut
        // it to 119.
        const auto fitted = app::desktop::FitText(texts, key, int(std::lround(box.x)), int(std::lround(box.y)));
        EXPECT_TRUE(fitted.fits) << stop << ": \"" << text->text << "\" (" << object.name() << ") is " << fitted.view.width
                                 << " x " << fitted.view.height << " at size " << fitted.key.pixelSize << " in a box of "
                                 << box.x << " x " << box.y;
    }
    for (const auto& child : object.children()) CheckTexts(*child, texts, stop, measured);
}

class TextFit : public ::testing::TestWithParam<const char*> {};

TEST_P(TextFit, NoTextIsWiderOrTallerThanItsBox) {
    const char* language = GetParam();
    engine::EngineConfig config;
    config.language = language;
    engine::Log::SetEcho(false);
    testing_support::TestWorld world(config);
    app::DesktopOptions options;
    options.width = 640;
    options.height = 480;
    options.fixedFrameTime = 1.0 / 60.0;
    auto frontEnd = app::DesktopFrontEnd::Open(world.engine(), options);
    ASSERT_TRUE(frontEnd) << "no window";
    SDL_Renderer* renderer = SDL_GetRenderer(frontEnd->window());
    ASSERT_TRUE(renderer);
    // Only the texts at each stop are measured: the frames between them need not be drawn.
    world.engine().SetDrawHook(nullptr);
    // Declared after the front end, so both are destroyed before it: the cache works with the
    // window's renderer.
    app::desktop::Fonts fonts(testing_support::ContentRoot());
    app::desktop::TextCache texts(*renderer, fonts);
    ASSERT_TRUE(content::Install(world.engine(), "letters"));
    world.Frame();

    std::set<std::string> measured;
    app::ScreenTour tour(world.engine(), "letters", [&](double seconds) { world.Seconds(seconds); });
    EXPECT_TRUE(tour.Run([&](const std::string& stop) {
        for (const auto& root : world->roots()) CheckTexts(*root, texts, stop, measured);
    }));
    engine::Log::SetEcho(true);
    // A tour that showed no labels would otherwise pass, as nothing would have been measured.
    EXPECT_GT(measured.size(), 40u);
}

// Fits one text at one starting size into three boxes: one that forces a smaller size, one wide
// enough to keep it, and one too small for it. The last shows that fits can come out false, which
// the check in CheckTexts relies on.
TEST(TextFit, ALongTextShrinksOrWrapsIntoItsBoxAndTooLongOneIsFound) {
    engine::Log::SetEcho(false);
    testing_support::TestWorld world;
    app::DesktopOptions options;
    options.fixedFrameTime = 1.0 / 60.0;
    auto frontEnd = app::DesktopFrontEnd::Open(world.engine(), options);
    ASSERT_TRUE(frontEnd);
    app::desktop::Fonts fonts(testing_support::ContentRoot());
    app::desktop::TextCache texts(*SDL_GetRenderer(frontEnd->window()), fonts);
    app::desktop::TextKey key;
    key.text = "Vedä jokaisen sanan ensimmäinen äänne sen kuvaan!";
    key.pixelSize = 54;
    const auto wrapped = app::desktop::FitText(texts, key, 1160, 120);
    EXPECT_TRUE(wrapped.fits);
    EXPECT_LE(wrapped.view.width, 1161);
    EXPECT_LT(wrapped.key.pixelSize, 54) << "two lines of 54 px do not fit 120 px";
    const auto roomy = app::desktop::FitText(texts, key, 1800, 120);
    EXPECT_EQ(roomy.key.pixelSize, 54);
    const auto cramped = app::desktop::FitText(texts, key, 200, 40);
    EXPECT_FALSE(cramped.fits);
    engine::Log::SetEcho(true);
}

// The language code ends the test's name, so a failure shows which language it belongs to.
INSTANTIATE_TEST_SUITE_P(AllLanguages, TextFit, ::testing::Values("EN", "FI", "RU", "JA"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace

#endif
