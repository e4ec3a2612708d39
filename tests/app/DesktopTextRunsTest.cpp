// Japanese texts as the window draws and measures them (TextCache, the real fonts): Latin letters
// and digits in DejaVu, proportional and of the label's weight, and lines that break where
// Japanese lets them.

#if LEARNAPP_HAS_DESKTOP

#include "app/desktop/DesktopFrontEnd.h"
#include "app/desktop/Fonts.h"
#include "app/desktop/TextCache.h"
#include "app/desktop/TextRuns.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <fcntl.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using app::desktop::Face;

class TextRuns : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        app::DesktopOptions options;
        options.width = 320;
        options.height = 240;
        options.fixedFrameTime = 1.0 / 60.0;
        frontEnd_ = app::DesktopFrontEnd::Open(world_.engine(), options);
        ASSERT_TRUE(frontEnd_) << "no window";
        texts_ = std::make_unique<app::desktop::TextCache>(*SDL_GetRenderer(frontEnd_->window()), fonts_);
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // The drawn block of the text in that face.
    app::desktop::TextureView Drawn(const std::string& text, Face face, int wrapWidth = 0) {
        app::desktop::TextKey key;
        key.text = text;
        key.face = face;
        key.pixelSize = 48;
        key.wrapWidth = wrapWidth;
        return texts_->Get(key);
    }
    // The summed alpha of the text's pixels.
    double Ink(const std::string& text, Face face) {
        app::desktop::TextKey key;
        key.text = text;
        key.face = face;
        key.pixelSize = 48;
        const auto surface = app::desktop::RenderTextRuns(fonts_, key);
        EXPECT_TRUE(surface);
        if (!surface || SDL_LockSurface(surface.get()) != 0) return 0;
        double ink = 0;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                Uint8 r, g, b, a;
                SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
                ink += a;
            }
        }
        SDL_UnlockSurface(surface.get());
        return ink;
    }
    // The width of the text in one face alone, as SDL_ttf measures it.
    int Width(const std::string& text, Face face) {
        int w = 0, h = 0;
        TTF_Font* font = fonts_.Get(face, 48);
        EXPECT_NE(font, nullptr);
        if (font) TTF_SizeUTF8(font, text.c_str(), &w, &h);
        return w;
    }

    // The fonts and texts go before the window, which closes SDL_ttf.
    testing_support::TestWorld world_;
    std::unique_ptr<app::DesktopFrontEnd> frontEnd_;
    app::desktop::Fonts fonts_{testing_support::ContentRoot()};
    std::unique_ptr<app::desktop::TextCache> texts_;
};

TEST_F(TextRuns, LatinLettersInAJapaneseTextAreProportional) {
    for (const Face face : {Face::Japanese, Face::JapaneseBold}) {
        const int wide = Drawn("「WWW」", face).width;
        const int narrow = Drawn("「iii」", face).width;
        EXPECT_GT(wide - narrow, Width("W", Face::Regular)) << "face " << static_cast<int>(face);
    }
}

TEST_F(TextRuns, LatinAndDigitRunsAreDrawnInDejaVuOfTheLabelsWeight) {
    struct Case {
        Face text;
        Face latin;
    };
    for (const auto& c : {Case{Face::Japanese, Face::Regular}, Case{Face::JapaneseBold, Face::Bold}}) {
        const auto drawn = Drawn("「cat 12」のもじ", c.text);
        ASSERT_TRUE(drawn.texture);
        EXPECT_EQ(drawn.width, Width("「", c.text) + Width("cat 12", c.latin) + Width("」のもじ", c.text))
            << "face " << static_cast<int>(c.text);
    }
    // Bold kana, emboldened, cover more of the block than plain ones.
    EXPECT_GT(Ink("もじをさがそう", Face::JapaneseBold), Ink("もじをさがそう", Face::Japanese) * 1.15);
}

TEST_F(TextRuns, LinesBreakBetweenKanaButNeverBeforeAClosingMark) {
    const int em = Width("あ", Face::Japanese);
    const int lineHeight = Drawn("あいう", Face::Japanese).height;
    // Three kana fit the width, the exclamation mark does not: it takes the third kana along.
    const auto kept = Drawn("あいう！", Face::Japanese, Width("あいう", Face::Japanese));
    EXPECT_EQ(kept.width, Width("う！", Face::Japanese));
    EXPECT_GT(kept.height, lineHeight);
    // A long instruction wraps into lines no wider than the box; Latin words stay whole.
    const int box = 7 * em;
    const auto wrapped = Drawn("「dog」ではじまることばはどれかな？", Face::Japanese, box);
    EXPECT_LE(wrapped.width, box);
    EXPECT_GE(wrapped.height, 2 * lineHeight);
    const auto word = Drawn("ことば elephant", Face::Japanese, Width("elephant", Face::Regular) + em / 2);
    EXPECT_EQ(word.width, Width("elephant", Face::Regular));
}

// A second line of Japanese lies as far below the first as a second line of any other language
// does (IPA Gothic's own line skip, one em, set them glyph to glyph).
TEST_F(TextRuns, WrappedJapaneseLinesHaveTheLeadingOfOtherLines) {
    for (const Face face : {Face::Japanese, Face::JapaneseBold}) {
        const auto one = Drawn("さい", face);
        const auto two = Drawn("さい", face, one.width * 3 / 4);  // broken between the kana
        EXPECT_LT(two.width, one.width);
        EXPECT_GE(two.height - one.height, 48 + 48 / 5) << "face " << static_cast<int>(face);
    }
    const auto one = Drawn("ab", Face::Regular);
    const int latinStep = Drawn("a b", Face::Regular, one.width).height - one.height;
    EXPECT_GE(latinStep, 48 + 48 / 6) << "DejaVu's own leading";
}

// The launcher starts other programs: they must not inherit the open font files.
TEST_F(TextRuns, EveryOpenFontFileIsClosedOnExec) {
    for (const Face face : {Face::Regular, Face::Bold, Face::Japanese, Face::JapaneseBold}) ASSERT_NE(fonts_.Get(face, 20), nullptr);
    int fontFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        const auto extension = target.extension().string();
        if (error || (extension != ".ttf" && extension != ".otf" && extension != ".ttc")) continue;
        ++fontFiles;
        const int fd = std::stoi(entry.path().filename().string());
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << target.string() << " (descriptor " << fd << ")";
    }
    EXPECT_GE(fontFiles, 2) << "DejaVu and the Japanese face are open";
}

}  // namespace

#endif
