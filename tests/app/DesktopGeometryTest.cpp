// The window's arithmetic without a window: the letterbox and the shapes of image fills.
#if LEARNAPP_HAS_DESKTOP

#include "app/desktop/Fill.h"
#include "app/desktop/Fonts.h"
#include "app/desktop/Letterbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using app::desktop::FillTriangles;
using app::desktop::FillVertex;
using app::desktop::Letterbox;
using engine::FillMethod;
using engine::Vec2;

// The triangles of one fill, in a buffer of their own.
std::vector<FillVertex> Triangles(Vec2 size, FillMethod method, float amount, int origin, bool clockwise) {
    // A fresh buffer for each call means that an empty result says this fill produced nothing,
    // with no triangles left over from another.
    std::vector<FillVertex> out;
    FillTriangles(out, size, method, amount, origin, clockwise);
    return out;
}

// Fits a 1920 x 1080 screen into windows of several shapes. The smaller of the two ratios wins:
// for 2000 x 540 they are 1.04 and 0.5, so the picture is 960 wide and (2000 - 960) / 2 = 520 is
// left on either side.
TEST(DesktopLetterbox, FitsTheScreenCentredWithBarsOnTheSpareSides) {
    const struct {
        int width, height;
        float scale, left, top;
    } cases[] = {
        {1920, 1080, 1, 0, 0},
        {1280, 720, 2.f / 3, 0, 0},
        {1000, 1000, 1000.f / 1920, 0, (1000 - 562.5f) / 2},  // bars above and below
        {2000, 540, 0.5f, 520, 0},                           // bars left and right
    };
    for (const auto& c : cases) {
        const auto box = Letterbox::Fit(1920, 1080, c.width, c.height);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_NEAR(box.left, c.left, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(box.top, c.top, 1e-3) << c.width << "x" << c.height;
        // The screen's bottom-left corner is the picture's bottom-left, y flipped.
        const Vec2 corner = box.ToWindow({0, 0});
        EXPECT_NEAR(corner.x, c.left, 1e-3);
        // Screen y points up and window y down, so y = 0 lands at the lower edge of the picture: 0
        // + 1080 x 2/3 = 720 in the 1280 x 720 window.
        EXPECT_NEAR(corner.y, c.top + 1080 * c.scale, 1e-2);
        // Going there and back shows that the two mappings undo each other. The corner check above
        // is still needed, because two wrong mappings could also cancel out.
        for (const Vec2 p : {Vec2{0, 0}, Vec2{1919, 1}, Vec2{960, 540}, Vec2{17, 1070}}) {
            const Vec2 back = box.ToScreen(box.ToWindow(p));
            EXPECT_NEAR(back.x, p.x, 1e-2);
            EXPECT_NEAR(back.y, p.y, 1e-2);
        }
    }
}

// Adds up half the cross product of two sides for each triangle. The absolute value makes the
// winding irrelevant, and overlapping triangles count twice. A 200 x 200 square in two triangles
// gives 20000 + 20000.
float Area(const std::vector<FillVertex>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// The cross product tells on which side of an edge the point lies, and the point is in the
// triangle when the three signs agree. Both windings are accepted, and a point exactly on an edge
// counts as covered.
bool Covers(const std::vector<FillVertex>& triangles, Vec2 p) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
        const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
    }
    return false;
}

// Checks the amount by area and the place by two points, since the area alone would be the same
// for a fill from the wrong side.
TEST(DesktopFill, EachFillShowsItsShareFromItsOrigin) {
    const Vec2 square{200, 200};
    const struct {
        FillMethod method;
        float amount;
        // For radial fills the cases read 0 as bottom, 1 as right, 2 as top and 3 as left. For
        // horizontal ones 0 is left and 1 right, for vertical ones 0 is bottom and 1 top.
        int origin;
        bool clockwise;
        float share;   // of the rectangle's area
        Vec2 inside;   // a point it shows
        Vec2 outside;  // and one it does not
    } cases[] = {
        {FillMethod::Horizontal, 0.3f, 0, true, 0.3f, {-90, 0}, {0, 0}},
        {FillMethod::Horizontal, 0.3f, 1, true, 0.3f, {90, 0}, {0, 0}},
        {FillMethod::Vertical, 0.5f, 0, true, 0.5f, {0, -50}, {0, 50}},
        {FillMethod::Vertical, 0.5f, 1, true, 0.5f, {0, 50}, {0, -50}},
        {FillMethod::Radial360, 0.25f, 0, true, 0.25f, {-50, -50}, {50, -50}},
        {FillMethod::Radial360, 0.25f, 0, false, 0.25f, {50, -50}, {-50, -50}},
        {FillMethod::Radial360, 0.25f, 2, true, 0.25f, {50, 50}, {-50, 50}},
        {FillMethod::Radial360, 0.5f, 1, true, 0.5f, {0, -50}, {0, 50}},
        {FillMethod::Radial360, 0.125f, 3, false, 0.125f, {-90, -20}, {-90, 20}},
        {FillMethod::Radial360, 0.75f, 0, true, 0.75f, {50, 50}, {50, -50}},
        {FillMethod::Radial360, 1, 0, true, 1, {99, -99}, {101, 0}},
        {FillMethod::None, 0.2f, 0, true, 1, {99, 99}, {0, 101}},
    };
    for (const auto& c : cases) {
        const auto triangles = Triangles(square, c.method, c.amount, c.origin, c.clockwise);
        SCOPED_TRACE(::testing::Message() << "method " << int(c.method) << " amount " << c.amount << " origin "
                                          << c.origin << (c.clockwise ? " cw" : " ccw"));
        // A share of 0.3 of the 40000 square units is 12000. With the None method the amount of
        // 0.2 is ignored and the whole square is expected.
        EXPECT_NEAR(Area(triangles), c.share * 200 * 200, 1);
        EXPECT_TRUE(Covers(triangles, c.inside));
        EXPECT_FALSE(Covers(triangles, c.outside));
    }
    // An amount of zero or less, or a rectangle without width, gives no vertices at all rather
    // than triangles without area.
    EXPECT_TRUE(Triangles(square, FillMethod::Radial360, 0, 0, true).empty());
    EXPECT_TRUE(Triangles(square, FillMethod::Horizontal, -1, 0, true).empty());
    EXPECT_TRUE(Triangles({0, 100}, FillMethod::None, 1, 0, true).empty());
}

// A sliced image's corners keep the border's size and map to the texture's border; the middle
// stretches; a rectangle smaller than the borders shrinks them together; empty parts go.
TEST(DesktopFill, SlicesKeepTheirCornersAndStretchTheirMiddle) {
    const engine::SpriteBorder border{20, 30, 40, 10};  // left, bottom, right, top
    const Vec2 natural{100, 100};
    // The number of parts is columns times rows with the empty ones dropped: 3 x 3 = 9 when there
    // is room, 2 x 3 = 6 without a middle column.
    const struct {
        Vec2 size;
        std::size_t parts;
        Vec2 bottomLeftCorner;  // size of the first (bottom-left) part
    } cases[] = {
        {{400, 200}, 9, {20, 30}},
        {{30, 200}, 6, {10, 30}},  // 20 + 40 > 30: both shrink to a half, no middle column
        {{60, 40}, 4, {20, 30}},   // the borders fill it both ways: the four corners alone
        {{400, 40}, 6, {20, 30}},  // no middle row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size.x << " x " << c.size.y);
        std::vector<FillVertex> quads;
        app::desktop::SliceQuads(quads, c.size, border, natural);
        // Six vertices a part, as two triangles that share none of them.
        ASSERT_EQ(quads.size(), 6 * c.parts);
        // The parts together must fill the rectangle, so a missing part shows up in the sum.
        EXPECT_NEAR(Area(quads), c.size.x * c.size.y, 0.5);
        // The bottom-left part: a b c a c d from its bottom-left corner.
        const auto& a = quads[0];
        // Third vertex of the part, diagonally opposite the first, so their difference is the size
        // of the corner.
        const auto& cornerTop = quads[2];
        EXPECT_NEAR(a.position.x, -c.size.x / 2, 1e-4);
        EXPECT_NEAR(a.position.y, -c.size.y / 2, 1e-4);
        EXPECT_NEAR(cornerTop.position.x - a.position.x, c.bottomLeftCorner.x, 1e-4);
        EXPECT_NEAR(cornerTop.position.y - a.position.y, c.bottomLeftCorner.y, 1e-4);
        // Whatever the size, the corner shows the texture's whole corner: 20 % across, 30 % up.
        EXPECT_NEAR(a.uv.x, 0, 1e-5);
        // Texture v runs downwards, so the bottom edge is 1 and the top of the 30 % border is 1 -
        // 0.3 = 0.7.
        EXPECT_NEAR(a.uv.y, 1, 1e-5);
        EXPECT_NEAR(cornerTop.uv.x, 0.2f, 1e-5);
        EXPECT_NEAR(cornerTop.uv.y, 0.7f, 1e-5);
    }
    std::vector<FillVertex> none;
    app::desktop::SliceQuads(none, {0, 100}, border, natural);
    EXPECT_TRUE(none.empty());
}

TEST(DesktopFill, TextureFollowsThePositionsWithVDown) {
    // In this rectangle x from -100 to 100 becomes u from 0 to 1, and y = 50 becomes v = 0. A
    // partial fill thus cuts the texture off instead of squeezing it in.
    for (const auto& v : Triangles({200, 100}, FillMethod::Radial360, 0.6f, 1, false)) {
        EXPECT_NEAR(v.uv.x, v.position.x / 200 + 0.5f, 1e-5);
        EXPECT_NEAR(v.uv.y, 0.5f - v.position.y / 100, 1e-5);
    }
}

TEST(DesktopFonts, JapaneseTextUsesTheJapaneseFaceAndEveryOtherTextDejaVu) {
    using app::desktop::Face;
    using app::desktop::Fonts;
    // The whole text chooses the face: kana, kanji or full-width letters call for a Japanese one,
    // while a Japanese word in Latin letters does not. The bold flag then picks the weight.
    struct Case {
        const char* text;
        bool bold;
        Face face;
    };
    for (const auto& c : {Case{"A", false, Face::Regular}, Case{"Suomi 12", true, Face::Bold},
                          Case{"Русский", false, Face::Regular}, Case{"あ", false, Face::Japanese},
                          Case{"漢字", true, Face::JapaneseBold}, Case{"「a」のもじ", false, Face::Japanese},
                          Case{"ＡＢＣ", false, Face::Japanese}, Case{"neko", true, Face::Bold}})
        EXPECT_EQ(Fonts::FaceFor(c.text, c.bold), c.face) << c.text;
}

TEST(DesktopFonts, LatinLettersAndDigitsOfAJapaneseTextTakeDejaVuOfTheSameWeight) {
    using app::desktop::Face;
    using app::desktop::Fonts;
    // A character can depart from the face of its text. In a Japanese text, Latin letters, digits
    // and the space switch to the other family at the same weight, while brackets and half-width
    // kana stay. A text that is not Japanese keeps its face.
    struct Case {
        char32_t code;
        Face text;
        Face run;
    };
    for (const auto& c : {Case{U'a', Face::Japanese, Face::Regular}, Case{U'7', Face::JapaneseBold, Face::Bold},
                          Case{U' ', Face::Japanese, Face::Regular}, Case{U'あ', Face::Japanese, Face::Japanese},
                          Case{U'「', Face::JapaneseBold, Face::JapaneseBold}, Case{U'ｱ', Face::Japanese, Face::Japanese},
                          Case{U'a', Face::Bold, Face::Bold}, Case{U'ж', Face::Regular, Face::Regular}})
        EXPECT_EQ(Fonts::RunFace(c.code, c.text), c.run) << static_cast<unsigned>(c.code);
}

TEST(DesktopFonts, DecodesUtf8AndReadsABrokenSequenceAsOneReplacement) {
    // Characters of one, two, three and four bytes, then a three-byte sequence cut short after
    // two. The z also ends the last hex escape, since it is not a hex digit.
    const auto characters = app::desktop::DecodeUtf8("aж\xE3\x81\x82\xF0\x9F\x90\x84\xE3\x81z");
    std::vector<char32_t> codes;
    for (const auto& c : characters) codes.push_back(c.code);
    // Each of the two bytes of the cut sequence gives one replacement, and decoding picks up again
    // at the z.
    EXPECT_EQ(codes, (std::vector<char32_t>{U'a', U'ж', U'あ', U'\U0001F404', U'\uFFFD', U'\uFFFD', U'z'}));
    // Offsets count bytes, not characters: one for the a and two for the ж put the third character
    // at 3.
    EXPECT_EQ(characters[2].offset, 3u);
    EXPECT_EQ(characters[2].length, 3u);
}

}  // namespace

#endif
