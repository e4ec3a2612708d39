// Frames per second of the desktop front end drawing a busy screen in a real SDL2 window: 320
// images (placeholder cards and PNG pictures), a quarter of them turning and pulsing, a dozen
// radial fills sweeping, 48 text labels of which a few change every frame (a timer, a score).
// Each iteration is one DesktopFrontEnd::Frame() at a fixed frame time, so the wall clock
// never waits: what is measured is input, engine step, drawing and present. Needs a display:
// run under tests/app/with-xvfb.sh (Xvfb and the software renderer, as the window tests).

#if LEARNAPP_HAS_DESKTOP

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/DesktopFrontEnd.h"
#include "bench/HeapCounter.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kImages = 320;
constexpr int kPictures = 16;  // sprites with a PNG file; the rest are placeholders
constexpr int kRadials = 12;
constexpr int kLabels = 48;
constexpr int kChangingLabels = 4;

// Turns and pulses its object.
class Wobble : public engine::Component {
public:
    float speed = 45;
    void Update() override {
        auto& t = transform();
        t.localRotation += speed * engine().deltaTime();
        const float pulse = 1.f + 0.25f * float(engine().frameCount() % 60) / 60.f;
        t.localScale = {pulse, pulse};
    }
};

// Sweeps a radial fill round and round.
class Sweep : public engine::Component {
public:
    void Update() override {
        auto* image = gameObject().GetComponent<engine::Image>();
        const float amount = image->fillAmount + engine().deltaTime() * 0.5f;
        image->SetFillAmount(amount > 1 ? amount - 1 : amount);
    }
};

// A label whose text changes every frame, as a timer's does.
class Counter : public engine::Component {
public:
    void Update() override {
        gameObject().GetComponent<engine::Text>()->text = "Score " + std::to_string(engine().frameCount() % 1000);
    }
};

// PNG pictures of the "Photos" atlas, written into the content folder before the engine reads it.
std::vector<std::string> WritePictures(const std::filesystem::path& content) {
    const auto folder = content / "pictures" / "Photos";
    std::filesystem::create_directories(folder);
    std::vector<std::string> names;
    for (int i = 0; i < kPictures; ++i) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 160, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, Uint8(40 + 12 * i), 120, Uint8(220 - 10 * i), 255));
        const SDL_Rect band{20, 60, 160, 40};
        SDL_FillRect(surface, &band, SDL_MapRGBA(surface->format, 250, 250, 250, 200));
        names.push_back("photo" + std::to_string(i));
        IMG_SavePNG(surface, (folder / (names.back() + ".png")).c_str());
        SDL_FreeSurface(surface);
    }
    return names;
}

void BuildBusyScreen(engine::Engine& e, const std::vector<std::string>& pictureNames) {
    std::vector<std::string> cardNames;
    for (char c = 'A'; c <= 'Z'; ++c) cardNames.emplace_back(1, c);
    for (const char* word : {"apple", "train", "house", "sun", "cat", "boat", "tree", "fish", "star", "moon"})
        cardNames.emplace_back(word);
    const auto& cards = e.resources().RegisterAtlas("Cards", cardNames, {160, 160});
    const auto& photos = e.resources().RegisterAtlas("Photos", pictureNames, {200, 160});

    auto& root = e.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    for (int i = 0; i < kImages; ++i) {
        auto& object = root.AddChild("Image" + std::to_string(i));
        const int column = i % 20, row = i / 20;
        object.transform().localPosition = {-900.f + 95.f * float(column), -500.f + 64.f * float(row), 0};
        object.transform().size = {110, 90};
        auto& image = object.AddComponent<engine::Image>();
        const bool picture = i % (kImages / kPictures) == 0;
        const std::string& name = picture ? pictureNames[std::size_t(i / (kImages / kPictures))]
                                          : cardNames[std::size_t(i) % cardNames.size()];
        image.sprite = (picture ? photos : cards).GetSprite(name);
        image.color = {1, 1, 1, i % 7 == 0 ? 0.6f : 1.f};
        if (i % 4 == 0) object.AddComponent<Wobble>().speed = 20.f + float(i % 9) * 10.f;
        if (i < kRadials) {
            image.fillMethod = engine::FillMethod::Radial360;
            image.fillOrigin = i % 4;
            image.fillAmount = float(i) / kRadials;
            object.AddComponent<Sweep>();
        }
    }
    for (int i = 0; i < kLabels; ++i) {
        auto& object = root.AddChild("Label" + std::to_string(i));
        object.transform().localPosition = {-840.f + 240.f * float(i % 8), -450.f + 160.f * float(i / 8), 0};
        object.transform().size = {230, 60};
        if (i % 5 == 0) object.transform().localRotation = 15;
        auto& text = object.AddComponent<engine::Text>();
        text.text = "Label " + std::to_string(i) + (i % 3 == 0 ? " with more words" : "");
        text.fontSize = 28 + 4 * (i % 4);
        text.bold = i % 2 == 1;
        text.color = {1, 0.95f, 0.6f, 1};
        if (i < kChangingLabels) object.AddComponent<Counter>();
    }
}

void DesktopFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto base =
        std::filesystem::temp_directory_path() / ("learnapp-desktop-bench-" + std::to_string(SDL_GetTicks64()));
    const auto content = base / "content";
    // The built fonts; the front end falls back to the system's when they are missing.
    std::error_code error;
    std::filesystem::create_directories(content, error);
    std::filesystem::copy(std::filesystem::path(LEARNAPP_CONTENT_DIR) / "fonts", content / "fonts",
                          std::filesystem::copy_options::recursive, error);
    const auto pictureNames = WritePictures(content);
    {
        engine::Engine e({.contentRoot = content, .dataDir = base / "data"});
        app::DesktopOptions options;
        options.width = int(state.range(0));
        options.height = int(state.range(1));
        options.fixedFrameTime = 1.0 / 60.0;
        auto frontEnd = app::DesktopFrontEnd::Open(e, options);
        if (!frontEnd) {
            state.SkipWithError("no window: run under tests/app/with-xvfb.sh");
        } else {
            // Where it ran: Xvfb gives "x11" and the "software" renderer.
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(SDL_GetRenderer(frontEnd->window()), &info);
            state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + "/" + (info.name ? info.name : "?"));
            BuildBusyScreen(e, pictureNames);
            for (int i = 0; i < 600; ++i) frontEnd->Frame();  // warm up: every texture and cache entry made

            std::int64_t frames = 0;
            std::uint64_t allocations = 0;  // the frames' own, not the benchmark library's
            for (auto _ : state) {
                const auto before = bench::HeapAllocations();
                frontEnd->Frame();
                allocations += bench::HeapAllocations() - before;
                ++frames;
            }
            state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
            state.counters["allocs_per_frame"] = double(allocations) / double(frames);
        }
    }
    std::filesystem::remove_all(base, error);
}

}  // namespace

BENCHMARK(DesktopFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

#endif
