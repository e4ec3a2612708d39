// The window shows the object tree: read back from screenshots of small layouts.
#if LEARNAPP_HAS_DESKTOP

#include "app/desktop/Placeholder.h"
#include "engine/io/Resources.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/app/DesktopWorld.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::Color;
using engine::FillMethod;
using engine::Vec2;
using testing_support::DesktopWorld;
using testing_support::Near;
using testing_support::Rgb;
using testing_support::ToRgb;

// Builds small object trees, lets the desktop front end draw them, and compares pixels of a
// screenshot with the expected colours. A test adds images or texts to a canvas, runs some frames
// so that they are drawn, and then reads points back, mostly through ExpectProbes. Points are
// given in canvas units with the origin at the centre and y pointing up, and WindowPixel turns
// them into window pixels. Picture files that a test needs are written under the world's content
// directory before the first frame that draws them.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kYellow{1, 1, 0, 1};

// One point to look at, with the text that names it in a failure. The colour is compared through
// Near, not for equality.
struct Probe {
    const char* what;
    Vec2 canvas;  // point on the canvas, origin at its centre
    Rgb expected;
};

class DesktopDrawing : public ::testing::Test {
protected:
    // Takes one screenshot and reads every probe from it, so the probes describe the same moment.
    // A failed ASSERT leaves this helper but not the test that called it, so a test with several
    // calls goes on to its next step.
    void ExpectProbes(const std::vector<Probe>& probes) {
        const auto shot = world.Shot();
        ASSERT_TRUE(shot && shot->ok());
        // The positions are mapped onto a window of this size; with another one the probes could
        // miss their targets and fail for the wrong reason.
        ASSERT_EQ(shot->width(), 1280);
        ASSERT_EQ(shot->height(), 720);
        for (const auto& probe : probes) {
            const Vec2 pixel = world.WindowPixel(probe.canvas);
            const Rgb seen = shot->At(pixel.x, pixel.y);
            // EXPECT lets the remaining probes run, so one failure lists each wrong point.
            EXPECT_TRUE(Near(seen, probe.expected)) << probe.what << ": saw " << seen << ", wanted " << probe.expected;
        }
    }

    DesktopWorld world;
};

TEST_F(DesktopDrawing, ImagesShowTheirColourAtTheirPlaceAndInactiveOnesNothing) {
    ASSERT_TRUE(world.frontEnd);
    auto& canvas = world.AddCanvas();
    world.AddImage(canvas, "Red", {-600, 300}, {200, 200}, kRed);
    // Made inactive through its object, whereas the Disabled image below has just its component
    // switched off. Both ways have to leave the background showing.
    world.AddImage(canvas, "Hidden", {0, 0}, {300, 300}, kGreen).gameObject().SetActive(false);
    auto& parent = world.AddImage(canvas, "Parent", {600, -300}, {200, 200}, kBlue).gameObject();
    // The parent is 10 units wide and its child 200, both centred on the probed point, so either
    // of them would show there if it were drawn.
    auto& hiddenParent = world.AddImage(canvas, "HiddenParent", {-600, -300}, {10, 10}, kBlue).gameObject();
    world.AddImage(hiddenParent, "ChildOfHidden", {0, 0}, {200, 200}, kYellow);
    hiddenParent.SetActive(false);
    world.AddImage(canvas, "Disabled", {300, 300}, {200, 200}, kYellow).SetEnabled(false);
    // A child is drawn over its parent, a later sibling over an earlier one.
    world.AddImage(parent, "Child", {50, 0}, {100, 200}, kYellow);
    world.AddImage(canvas, "Under", {0, 300}, {200, 200}, kRed);
    // Under covers x from -100 to 100 and Over from 0 to 200. The probe at 50 lies where they
    // overlap and the one at -50 on Under alone.
    world.AddImage(canvas, "Over", {100, 300}, {200, 200}, kGreen);
    world.Frames(2);

    ExpectProbes({
        {"red image", {-600, 300}, {255, 0, 0}},
        {"outside the red image", {-600, 420}, DesktopWorld::kBackground},
        {"inactive image", {0, 0}, DesktopWorld::kBackground},
        {"child of an inactive object", {-600, -300}, DesktopWorld::kBackground},
        {"disabled image", {300, 300}, DesktopWorld::kBackground},
        {"parent beside its child", {560, -300}, {0, 0, 255}},
        {"child over its parent", {650, -300}, {255, 255, 0}},
        {"earlier sibling", {-50, 300}, {255, 0, 0}},
        {"later sibling over the earlier", {50, 300}, {0, 255, 0}},
    });
}

TEST_F(DesktopDrawing, RotationScaleAndAlphaFollowTheTree) {
    auto& canvas = world.AddCanvas();
    // A long bar turned upright.
    auto& bar = world.AddImage(canvas, "Bar", {-500, 0}, {400, 40}, kRed).gameObject();
    // The 400 by 40 bar now covers x from -520 to -480 and y from -200 to 200. The probe at (-400,
    // 0) would be red if the bar were still lying down.
    bar.transform().localRotation = 90;
    // A parent scaled twice: its child's 100-pixel square covers 200 canvas pixels.
    auto& scaled = world.CreateObjectAt(canvas, "Scaled", {400, 0});
    scaled.transform().localScale = {2, 2};
    // Doubled by its parent, the square reaches from 300 to 500 across, so 490 is inside and 510
    // outside. Unscaled it would end at 450.
    world.AddImage(scaled, "Square", {0, 0}, {100, 100}, kGreen);
    // Half alpha from the image, half again from a group above it: white at a quarter.
    auto& group = world.CreateObjectAt(canvas, "Group", {0, -300});
    group.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    world.AddImage(group, "Faint", {0, 0}, {200, 200}, {1, 1, 1, 0.5f});
    world.Frames(1);

    const Rgb bg = DesktopWorld::kBackground;
    // White at 0.5 times 0.5 moves each channel a quarter of the way from the background to 255: a
    // channel of 55 would become 55 + 200 / 4 = 105.
    const Rgb quarter{bg.r + (255 - bg.r) / 4, bg.g + (255 - bg.g) / 4, bg.b + (255 - bg.b) / 4};
    ExpectProbes({
        {"upright bar, above its centre", {-500, 150}, {255, 0, 0}},
        {"upright bar, beside its centre", {-400, 0}, bg},
        {"scaled child, near its scaled edge", {490, 90}, {0, 255, 0}},
        {"scaled child, past its scaled edge", {510, 0}, bg},
        {"alpha times the group's alpha", {0, -300}, quarter},
    });
}

TEST_F(DesktopDrawing, FillsShowTheirShare) {
    auto& canvas = world.AddCanvas();
    auto& horizontal = world.AddImage(canvas, "Horizontal", {-600, 200}, {200, 200}, kRed);
    horizontal.fillMethod = FillMethod::Horizontal;
    // Half of the span from -700 to -500 ends at -600, between the two probes at -650 and -550.
    horizontal.fillAmount = 0.5f;
    auto& vertical = world.AddImage(canvas, "Vertical", {-200, 200}, {200, 200}, kRed);
    vertical.fillMethod = FillMethod::Vertical;
    // The image covers y from 100 to 300, so its top quarter starts at 250: 280 is red and 230 is
    // not.
    vertical.fillAmount = 0.25f;
    vertical.fillOrigin = 1;  // from the top
    // A quarter turn clockwise from the bottom: the bottom-left quarter.
    auto& radial = world.AddImage(canvas, "Radial", {200, 200}, {200, 200}, kRed);
    radial.fillMethod = FillMethod::Radial360;
    radial.fillAmount = 0.25f;
    auto& empty = world.AddImage(canvas, "Empty", {600, 200}, {200, 200}, kRed);
    empty.fillMethod = FillMethod::Radial360;
    // An amount of zero must draw nothing at all, not a thin line or a full disc.
    empty.fillAmount = 0;
    world.Frames(1);

    const Rgb red{255, 0, 0}, bg = DesktopWorld::kBackground;
    ExpectProbes({
        {"horizontal: left half", {-650, 200}, red},
        {"horizontal: right half", {-550, 200}, bg},
        {"vertical from the top: top quarter", {-200, 280}, red},
        {"vertical from the top: below it", {-200, 230}, bg},
        {"radial: bottom-left", {150, 150}, red},
        {"radial: bottom-right", {250, 150}, bg},
        {"radial: top-left", {150, 250}, bg},
        {"radial 0: nothing", {600, 200}, bg},
    });
}

TEST_F(DesktopDrawing, SpritesShowTheirPictureOrTheirPlaceholder) {
    // A magenta picture file for one sprite of the atlas; the other has none.
    std::filesystem::create_directories(world.content / "pictures/Things");
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(picture, (world.content / "pictures/Things/pic.png").c_str()), 0);
    SDL_FreeSurface(picture);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a frame tries to read it.
    std::ofstream(world.content / "pictures/Things/bad.png") << "not a picture";
    // Three names are registered but K has no file, so it takes the placeholder without a failed
    // read. The bad one does have a file, and its read fails.
    const auto& atlas = world->resources().RegisterAtlas("Things", {"pic", "K", "bad"}, {200, 200});
    // Put in place before the first frame, because the failed read happens while drawing.
    testing_support::LogCapture log;

    auto& canvas = world.AddCanvas();
    world.AddImage(canvas, "Picture", {-400, 0}, {200, 200}, {1, 1, 1, 1}).sprite = atlas.GetSprite("pic");
    world.AddImage(canvas, "Card", {400, 0}, {200, 200}, {1, 1, 1, 1}).sprite = atlas.GetSprite("K");
    // Tinted: white times the picture's colour.
    world.AddImage(canvas, "Tinted", {0, 300}, {200, 200}, {0, 1, 1, 1}).sprite = atlas.GetSprite("pic");
    // An unreadable file: its placeholder, and one log line however often it is drawn.
    world.AddImage(canvas, "Broken", {0, -300}, {200, 200}, {1, 1, 1, 1}).sprite = atlas.GetSprite("bad");
    // Several frames, so that a failed read repeated on each draw would push the log count above
    // one.
    world.Frames(3);

    const SDL_Color card = app::desktop::PlaceholderColor("K");
    const SDL_Color broken = app::desktop::PlaceholderColor("bad");
    const auto shot = world.Shot();
    ASSERT_TRUE(shot && shot->ok());
    // Colour at a canvas point in this one screenshot, used where the expected colour is computed
    // or the pixels are counted.
    auto at = [&](Vec2 canvasPoint) {
        const Vec2 p = world.WindowPixel(canvasPoint);
        return shot->At(p.x, p.y);
    };
    EXPECT_TRUE(Near(at({-400, 0}), {255, 0, 255})) << at({-400, 0});
    // Magenta (1, 0, 1) times the tint (0, 1, 1) leaves (0, 0, 1), which is pure blue.
    EXPECT_TRUE(Near(at({0, 300}), {0, 0, 255})) << at({0, 300});
    // The card's colour near its left edge, its white letter in the middle.
    EXPECT_TRUE(Near(at({320, 0}), {card.r, card.g, card.b})) << at({320, 0});
    // The letter's exact shape depends on the font, so white samples are counted instead. Steps of
    // 2 over a square of 120 units give 61 x 61 = 3721 samples, of which more than 20 must be
    // white.
    int white = 0;
    for (float x = 340; x <= 460; x += 2)
        for (float y = -60; y <= 60; y += 2) white += Near(at({x, y}), {255, 255, 255}, 30) ? 1 : 0;
    EXPECT_GT(white, 20) << "no letter on the placeholder";
    // The image starts at x = -100, so this point is 20 units inside its left edge and away from
    // the middle, where a placeholder has its letter.
    EXPECT_TRUE(Near(at({-80, -300}), {broken.r, broken.g, broken.b})) << at({-80, -300});
    EXPECT_EQ(log.Count("Could not read the picture"), 1u);
    // Packs red and green into one number, so a difference in either channel is enough to tell the
    // two names apart.
    EXPECT_NE(app::desktop::PlaceholderColor("K").r + 256 * app::desktop::PlaceholderColor("K").g,
              app::desktop::PlaceholderColor("L").r + 256 * app::desktop::PlaceholderColor("L").g);
}

// Opaque pictures are copied without blending at full alpha; faded, or with see-through pixels,
// they still blend with what lies under them.
TEST_F(DesktopDrawing, OpaqueAndSeeThroughPicturesBlendWhenTheyShouldOnly) {
    std::filesystem::create_directories(world.content / "pictures/Things");
    // Writes a blue 32 x 32 picture of the given alpha into the atlas's folder. The ASSERT works
    // inside the lambda because it returns nothing.
    auto save = [&](const char* name, Uint8 alpha) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        // SDL_FillRect stores the colour as it is, without blending, so the alpha ends up in the
        // file's pixels.
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 0, 0, 255, alpha));
        ASSERT_EQ(IMG_SavePNG(picture, (world.content / "pictures/Things" / (std::string(name) + ".png")).c_str()), 0);
        SDL_FreeSurface(picture);
    };
    save("solid", 255);
    save("glass", 128);
    const auto& atlas = world->resources().RegisterAtlas("Things", {"solid", "glass"}, {200, 200});
    auto& canvas = world.AddCanvas();
    // The bar runs from -800 to 800 and lies under the three pictures, so whatever they let
    // through is red.
    world.AddImage(canvas, "Under", {0, 0}, {1600, 300}, kRed);
    world.AddImage(canvas, "Solid", {-500, 0}, {200, 200}, {1, 1, 1, 1}).sprite = atlas.GetSprite("solid");
    world.AddImage(canvas, "SolidFaded", {0, 0}, {200, 200}, {1, 1, 1, 0.5f}).sprite = atlas.GetSprite("solid");
    world.AddImage(canvas, "Glass", {500, 0}, {200, 200}, {1, 1, 1, 1}).sprite = atlas.GetSprite("glass");
    world.Frames(3);
    // At half alpha, blue and red each give about half of 255. The glass picture's own alpha of
    // 128 / 255 is slightly over a half, so there blue is the 128 and red the 127.
    ExpectProbes({{"opaque picture", {-500, 0}, {0, 0, 255}},
                  {"opaque picture at half alpha", {0, 0}, {128, 0, 127}},
                  {"half see-through picture", {500, 0}, {127, 0, 128}}});
}

// A sliced picture keeps its corners and edges at the border's size however large it is drawn;
// drawn simple, the same picture stretches its corners with it.
TEST_F(DesktopDrawing, ASlicedPictureKeepsItsCornersAndStretchesItsMiddle) {
    // 30 x 30 pixels in nine blocks of 10: red corners, green edges, a blue middle.
    std::filesystem::create_directories(world.content / "pictures/Shapes");
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Counts in how many directions the block lies off the middle: row 0, column 0 gives
            // 2, a corner; row 0, column 1 gives 1, an edge; row 1, column 1 gives 0, the middle.
            const int edges = (row != 1) + (column != 1);
            const SDL_Rect block{10 * column, 10 * row, 10, 10};
            SDL_FillRect(picture, &block,
                         SDL_MapRGBA(picture->format, edges == 2 ? 255 : 0, edges == 1 ? 255 : 0, edges == 0 ? 255 : 0, 255));
        }
    ASSERT_EQ(IMG_SavePNG(picture, (world.content / "pictures/Shapes/nine.png").c_str()), 0);
    SDL_FreeSurface(picture);
    // Drawn at 90 canvas pixels, its 10-pixel blocks are 30 canvas pixels.
    const auto& atlas = world->resources().RegisterAtlas("Shapes", {"nine"}, {90, 90}, {}, {30, 30, 30, 30});

    auto& canvas = world.AddCanvas();
    auto& sliced = world.AddImage(canvas, "Sliced", {0, 200}, {900, 300}, {1, 1, 1, 1});
    sliced.sprite = atlas.GetSprite("nine");
    sliced.type = engine::ImageType::Sliced;
    // Stretched as a whole to 900 x 300, each block becomes 300 x 100. The left column then
    // reaches to x = -150, so a point at -390 is still edge here but already middle in the sliced
    // image.
    world.AddImage(canvas, "Simple", {0, -200}, {900, 300}, {1, 1, 1, 1}).sprite = atlas.GetSprite("nine");
    world.Frames(3);
    // The sliced image spans x from -450 to 450 and y from 50 to 350. With borders of 30, its
    // top-left corner ends at x = -420 and y = 320, so (-435, 335) lies in the middle of it.
    ExpectProbes({
        {"sliced corner", {-435, 335}, {255, 0, 0}},
        {"sliced top edge", {0, 335}, {0, 255, 0}},
        {"sliced left edge", {-435, 200}, {0, 255, 0}},
        {"sliced middle, just past the border", {-390, 200}, {0, 0, 255}},
        {"sliced middle", {0, 200}, {0, 0, 255}},
        {"simple picture's stretched edge at the same place", {-390, -200}, {0, 255, 0}},
        {"simple corner", {-400, -100}, {255, 0, 0}},
    });
}

// The parts of a sliced picture meet without a gap even in a frame that draws them before
// copies at their size exist (the first after the window freed its textures at rest), wherever
// fractions of a pixel put their edges.
TEST_F(DesktopDrawing, ASlicedPictureHasNoGapBetweenItsPartsInItsFirstFrame) {
    std::filesystem::create_directories(world.content / "pictures/Shapes");
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(picture, (world.content / "pictures/Shapes/white.png").c_str()), 0);
    SDL_FreeSurface(picture);
    const auto& atlas = world->resources().RegisterAtlas("Shapes", {"white"}, {90, 90}, {}, {31, 29, 33, 27});
    auto& canvas = world.AddCanvas();
    constexpr int kRows = 12;
    std::vector<engine::Vec2> places;
    for (int row = 0; row < kRows; ++row) {
        const engine::Vec2 place{-300 + 47.3f * float(row), 480 - 80 * float(row)};
        auto& sliced = world.AddImage(canvas, "Sliced" + std::to_string(row), place, {400 + 3.7f * float(row), 60}, {1, 1, 1, 1});
        sliced.sprite = atlas.GetSprite("white");
        sliced.type = engine::ImageType::Sliced;
        places.push_back(place);
    }
    // Drawn, then at rest long enough for the window to free its textures: the screenshot's
    // frame is the first to draw the picture again.
    ASSERT_TRUE(world.Frames(90));
    const auto shot = world.Shot();
    ASSERT_TRUE(shot && shot->ok());
    for (int row = 0; row < kRows; ++row) {
        const float width = 400 + 3.7f * float(row);
        const Vec2 from = world.WindowPixel({places[row].x - width / 2 + 2, places[row].y});
        const Vec2 to = world.WindowPixel({places[row].x + width / 2 - 2, places[row].y});
        std::vector<int> gaps;
        for (int x = int(std::ceil(from.x)); x <= int(to.x); ++x)
            if (!Near(shot->At(float(x), from.y), {255, 255, 255})) gaps.push_back(x);
        EXPECT_TRUE(gaps.empty()) << "row " << row << ": the background shows at x = " << ::testing::PrintToString(gaps);
    }
}

// A pressed button sinks in while the mouse holds it: lower, a little smaller, darker, with what
// lies on it; released, it comes back.
TEST_F(DesktopDrawing, APressedButtonIsDrawnSunkInUntilReleased) {
    auto& canvas = world.AddCanvas();
    auto& button = world.AddImage(canvas, "Button", {400, 0}, {300, 300}, {1, 1, 1, 1});
    // The image named Other gets no button, so it shows that a press leaves other pictures alone.
    button.gameObject().AddComponent<engine::Button>();
    world.AddImage(button.gameObject(), "Mark", {0, 0}, {60, 60}, kRed);
    world.AddImage(canvas, "Other", {-400, 0}, {300, 300}, {1, 1, 1, 1});
    world.Frames(2);
    // Kept in a variable because the same points are checked again after the release, which must
    // restore each of them.
    const std::vector<Probe> atRest{
        {"button", {400, 100}, {255, 255, 255}},
        {"button's top edge", {400, 145}, {255, 255, 255}},
        {"mark on it", {400, 0}, {255, 0, 0}},
        {"another picture", {-400, 100}, {255, 255, 255}},
    };
    ExpectProbes(atRest);

    // The event is queued here and handled by the next frame, so a frame has to run before the
    // screenshot. The press lands on the mark, which has no button itself, and its parent must
    // sink all the same.
    world.PushMouse(SDL_MOUSEBUTTONDOWN, world.WindowPixel({400, 0}));
    world.Frames(1);
    // Pressing multiplies the colours by 0.85, so white 255 becomes about 217. The red mark
    // darkens in its red channel and keeps zero in the others.
    const Rgb shaded = ToRgb({0.85f, 0.85f, 0.85f, 1});
    ExpectProbes({
        {"pressed button, darker", {400, 100}, shaded},
        {"its top edge sank below this", {400, 145}, DesktopWorld::kBackground},
        {"mark on it, darker", {400, 0}, {shaded.r, 0, 0}},
        {"another picture", {-400, 100}, {255, 255, 255}},
    });

    // Released at the same point, still over the button.
    world.PushMouse(SDL_MOUSEBUTTONUP, world.WindowPixel({400, 0}));
    world.Frames(1);
    ExpectProbes(atRest);
}

TEST_F(DesktopDrawing, TextsAreDrawnInTheirColourInsideTheirRectangle) {
    auto& canvas = world.AddCanvas();
    // Adds a label in a rectangle of 600 x 200 centred on the position, so a label at x = -500 may
    // use the span from -800 to -200. Its name and text are taken by value and moved on.
    auto addLabel = [&](std::string name, std::string text, Vec2 position, engine::TextAlignment alignment) {
        auto& object = world.CreateObjectAt(canvas, std::move(name), position);
        object.transform().size = {600, 200};
        auto& label = object.AddComponent<engine::Text>();
        label.text = std::move(text);
        label.fontSize = 120;
        label.color = kYellow;
        label.alignment = alignment;
    };
    addLabel("Left", "HI", {-500, 250}, engine::TextAlignment::MiddleLeft);
    addLabel("Japanese", "あい", {400, -250}, engine::TextAlignment::MiddleCenter);
    world.Frames(1);

    const auto shot = world.Shot();
    ASSERT_TRUE(shot && shot->ok());
    // Counts yellow pixels in a canvas rectangle (left, bottom, right, top).
    auto yellowIn = [&](float left, float bottom, float right, float top) {
        int count = 0;
        for (float x = left; x < right; x += 3)
            for (float y = bottom; y < top; y += 3) {
                const Vec2 p = world.WindowPixel({x, y});
                count += Near(shot->At(p.x, p.y), {255, 255, 0}, 40) ? 1 : 0;
            }
        return count;
    };
    // Left aligned: the ink sits in the left part of the rectangle, none in the right part.
    EXPECT_GT(yellowIn(-800, 150, -600, 350), 50);
    // Two letters must leave the right part of the rectangle empty; centred or right-aligned text
    // would put ink there.
    EXPECT_EQ(yellowIn(-450, 150, -200, 350), 0);
    // Shows that something was drawn for the kana, not that the shapes are right.
    EXPECT_GT(yellowIn(250, -350, 550, -150), 50) << "the Japanese label is not drawn";
    // This area lies outside both rectangles, so ink here would have spilled out of a label.
    EXPECT_EQ(yellowIn(-200, -100, 200, 100), 0);
}

}  // namespace

#endif
