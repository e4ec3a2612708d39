// What the window costs at rest and per frame: a frame that draws what is already on screen
// presents nothing, the renderer is chosen to fit the machine, the sound device waits for the
// first frame, and a drawn frame allocates nothing.
#if LEARNAPP_HAS_DESKTOP

#include "app/desktop/RendererChoice.h"
#include "bench/HeapCounter.h"
#include "engine/io/Resources.h"
#include "engine/ui/Text.h"
#include "tests/app/DesktopWorld.h"
#include "tests/support/TestWorld.h"
#include "ui/UIParticleSystemUnedited.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_support::DesktopWorld;

// Frames counted less frames skipped, so it gives the frames that reached the screen. It is a
// running total since the window opened, which is why the tests take a reading first and compare
// the difference.
std::uint64_t Presents(const DesktopWorld& world) {
    const auto& statistics = world.frontEnd->statistics();
    return statistics.frames() - statistics.skipped();
}

// Changes something drawn (or not) every frame.
class EveryFrame : public engine::Component {
public:
    // Called without a check on each update, and an empty std::function throws when called, so it
    // has to be set right after AddComponent, before the next frame runs.
    std::function<void(engine::GameObject&)> change;
    void Update() override { change(gameObject()); }
};

// Each case lets a still scene settle, then runs ten frames with at most one thing changing, so
// any further presents come from that change alone.
TEST(DesktopPresent, AFrameWithNothingChangedPresentsNothingAndOneWithAChangePresents) {
    const struct {
        const char* name;
        std::function<void(engine::GameObject&)> change;  // null: nothing changes
        bool presents;
    } cases[] = {
        {"nothing", nullptr, false},
        {"an undrawn value", [](engine::GameObject& o) { o.SetTag(o.tag() == "a" ? "b" : "a"); }, false},
        {"a moving sprite", [](engine::GameObject& o) { o.transform().localPosition.x += 1; }, true},
        {"a changing text",
         [](engine::GameObject& o) {
             // The text sits on the "Label" child rather than on the card that carries the
             // component, hence the search through children.
             auto* text = o.GetComponentInChildren<engine::Text>();
             text->text = std::to_string(o.engine().frameCount());
         },
         true},
        {"a fading colour",
         [](engine::GameObject& o) {
             auto* image = o.GetComponent<engine::Image>();
             // Starting from alpha 1 this gives 0.2, 0.9, 0.2 and so on: two values far enough
             // apart that no two neighbouring frames look alike.
             image->color.a = image->color.a > 0.5f ? 0.2f : 0.9f;
         },
         true},
        {"a running particle emitter",
         [](engine::GameObject& o) {
             // The emitter is made on the first update only. After that this function changes
             // nothing, so the presents counted must come from the particles moving by themselves.
             if (!o.GetComponentInChildren<ui::UIParticleSystemUnedited>()) {
                 auto& emitter = o.engine().CreateObject("Emitter", &o).AddComponent<ui::UIParticleSystemUnedited>();
                 emitter.Looping = true;
                 emitter.EmissionsPerSecond = 120;  // a particle from the first frame on
                 emitter.Size = 20;
                 emitter.Speed = 200;
                 emitter.Play();
             }
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that neither the counts nor the added components carry
        // over to the next.
        DesktopWorld world;
        ASSERT_TRUE(world.frontEnd);
        auto& canvas = world.AddCanvas();
        auto& image = world.AddImage(canvas, "Card", {0, 0}, {200, 200}, {0.9f, 0.4f, 0.2f, 1});
        auto& label = world->CreateObject("Label", &image.gameObject());
        label.transform().size = {200, 60};
        label.AddComponent<engine::Text>().text = "Hello";
        ASSERT_TRUE(world.Frames(3));
        // The opening frames have to present the scene once, so the baseline is read after them.
        const auto settled = Presents(world);
        ASSERT_GE(settled, 1u);
        if (c.change) image.gameObject().AddComponent<EveryFrame>().change = c.change;
        ASSERT_TRUE(world.Frames(10));
        // A changing case may miss up to two of its ten frames, while a still one must match the
        // baseline exactly.
        if (c.presents)
            EXPECT_GE(Presents(world) - settled, 8u);
        else
            EXPECT_EQ(Presents(world), settled);
    }
}

TEST(DesktopPresent, AResizedWindowIsDrawnAgain) {
    DesktopWorld world;
    ASSERT_TRUE(world.frontEnd);
    world.AddImage(world.AddCanvas(), "Card", {0, 0}, {200, 200}, {0.2f, 0.6f, 0.9f, 1});
    ASSERT_TRUE(world.Frames(3));
    const auto settled = Presents(world);
    // The scene itself never changes, so a higher count afterwards can only come from the new
    // window size. Several frames are run and no exact count is asked for, only that the window
    // was drawn again.
    SDL_SetWindowSize(world.frontEnd->window(), 800, 600);
    ASSERT_TRUE(world.Frames(5));
    EXPECT_GT(Presents(world), settled);
}

// One graphics chip's name also carries an LLVM version, as llvmpipe's does, so finding "LLVM" in
// the string is not enough to call it software.
TEST(DesktopRenderer, OpenGlOnASoftwareRasteriserIsToldFromAGraphicsChip) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"Microsoft Basic Render Driver", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(app::desktop::IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;

    // Both accepted words are parsed into the same variable, so the second check also shows that
    // an earlier choice is overwritten. An unknown word is reported through the return value.
    app::desktop::RendererPreference preference{};
    EXPECT_TRUE(app::desktop::ParseRendererPreference("software", preference));
    EXPECT_EQ(preference, app::desktop::RendererPreference::Software);
    EXPECT_TRUE(app::desktop::ParseRendererPreference("hardware", preference));
    EXPECT_EQ(preference, app::desktop::RendererPreference::Hardware);
    EXPECT_FALSE(app::desktop::ParseRendererPreference("opengl", preference));
}

TEST(DesktopRenderer, ADisplayWithoutDirectRenderingGetsTheSoftwareRendererAndSaysSo) {
    // Has to exist before the world, because the renderer is chosen and logged while the window is
    // being built.
    testing_support::LogCapture log;
    DesktopWorld world;  // Xvfb: no DRI, so any OpenGL would be a software rasteriser
    ASSERT_TRUE(world.frontEnd);
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(world.frontEnd->renderer(), &info), 0);
    EXPECT_NE(info.flags & SDL_RENDERER_SOFTWARE, 0u);
    EXPECT_EQ(log.Count("Renderer: software (no direct rendering"), 1u);
}

TEST(DesktopSoundStart, TheSoundDeviceOpensOnceTheFirstFrameIsOnScreen) {
    DesktopWorld world;
    ASSERT_TRUE(world.frontEnd);
    // Must be asked before any frame runs: the single frame below both presents and opens the
    // device.
    EXPECT_FALSE(world.frontEnd->soundOpened());
    ASSERT_TRUE(world.Frames(1));
    EXPECT_EQ(Presents(world), 1u);
    EXPECT_TRUE(world.frontEnd->soundOpened());
}

// Turns and pulses its object, as the busy screens' pictures do.
class Wobble : public engine::Component {
public:
    void Update() override {
        auto& t = transform();
        t.localRotation += 40 * engine().deltaTime();
        // Grows from 1 by frame count, not time: 1.125 at frame 30, about 1.246 at frame 59, then
        // back to 1 at frame 60.
        const float pulse = 1.f + 0.25f * float(engine().frameCount() % 60) / 60.f;
        t.localScale = {pulse, pulse};
    }
};

TEST(DesktopPresent, ADrawnFrameOfABusyScreenAllocatesNothing) {
    DesktopWorld world;
    ASSERT_TRUE(world.frontEnd);
    auto& canvas = world.AddCanvas();
    const auto& cards = world->resources().RegisterAtlas("Cards", {"A", "B", "C", "apple", "train"}, {160, 160});
    for (int i = 0; i < 60; ++i) {
        // Integer division picks the row, fifteen images to each: image 16 is in column 1 of row
        // 1, at x -690 and y -200.
        auto& image = world.AddImage(canvas, "Image" + std::to_string(i), {-800.f + 110.f * float(i % 15), -400.f + 200.f * float(i / 15)},
                                     {100, 90}, {1, 1, 1, i % 5 == 0 ? 0.6f : 1.f});
        image.sprite = cards.GetSprite(std::vector<std::string>{"A", "B", "C", "apple", "train"}[std::size_t(i % 5)]);
        if (i % 4 == 0) image.gameObject().AddComponent<Wobble>();
        if (i < 4) {
            image.fillMethod = engine::FillMethod::Radial360;
            image.gameObject().AddComponent<EveryFrame>().change = [](engine::GameObject& o) {
                auto* fill = o.GetComponent<engine::Image>();
                // Climbs by 0.01 a frame and restarts at 0.05 once past 0.95, a round of about 90
                // frames, so the warm-up goes through the same amounts several times.
                fill->SetFillAmount(fill->fillAmount > 0.95f ? 0.05f : fill->fillAmount + 0.01f);
            };
        }
    }
    for (int i = 0; i < 12; ++i) {
        auto& label = world->CreateObject("Label" + std::to_string(i), &canvas);
        label.transform().localPosition = {-700.f + 240.f * float(i % 6), 300.f + 80.f * float(i / 6), 0};
        label.transform().size = {230, 60};
        label.AddComponent<engine::Text>().text = "A label with a few words " + std::to_string(i);
        if (i < 2)
            label.AddComponent<EveryFrame>().change = [](engine::GameObject& o) {
                // Within any 500 frames in a row no text repeats, so the measured frames show
                // texts the warm-up never drew. The string is short enough for the usual
                // small-string buffer; a longer one could allocate here and be counted against the
                // frame.
                o.GetComponent<engine::Text>()->text = "Time " + std::to_string(o.engine().frameCount() % 500);
            };
    }
    ASSERT_TRUE(world.Frames(400));  // warm: every texture, copy and cache node made
    const auto before = bench::HeapAllocations();
    const auto presentsBefore = Presents(world);
    ASSERT_TRUE(world.Frames(60));
    // Every measured frame must have been presented, otherwise skipped frames could make the
    // allocation count below look good.
    EXPECT_EQ(Presents(world) - presentsBefore, 60u);
    EXPECT_EQ(bench::HeapAllocations() - before, 0u);
}

}  // namespace

#endif
