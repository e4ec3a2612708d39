#pragma once
// The engine in an SDL2 window. Each Frame():
//   window events -> engine input (mouse as the finger, Escape as the back key, typing for a
//   focused field), focus and pause, quit -> wait for the wall clock (capped at the engine's
//   target frame rate; a stall counts as at most kMaxDelta) -> Engine::Step, whose draw hook
//   draws the tree and presents it (only when what it draws has changed: a screen at rest costs
//   an engine step and a walk of the tree, not a redraw) and brings the sound device in line
//   with the sound players.
//
// The first frame goes on screen before the sound device is looked for, and the device opens
// on a thread of its own (SoundMirror: finding one, or finding none, can take a tenth of a
// second), so no frame, the first screen's content least of all, waits for it.
//
// The engine's screen keeps the size it was made with (the layouts' 1920 x 1080 unless the app
// says otherwise) whatever the window does; the window shows it scaled to fit and letterboxed,
// and mouse positions go back through the same letterbox, so the pointer hits exactly what is
// drawn under it.

#include "app/FrontEnd.h"
#include "app/desktop/FrameStatistics.h"
#include "app/desktop/RendererChoice.h"
#include "engine/scene/Math.h"

#include <chrono>
#include <filesystem>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct SDL_MouseWheelEvent;

namespace engine {
class Engine;
}

namespace app {

namespace desktop {
struct Letterbox;
class SoundMirror;
class TreeRenderer;
}  // namespace desktop

struct DesktopOptions {
    int width = 1280;  // window size in screen points; 0 x 0: as large as fits the display
    int height = 720;  // (within 90 % of its usable area), in the engine's screen shape
    bool fullscreen = false;
    std::string title = "learnapp";
    std::filesystem::path icon;  // the window's icon (a PNG); none when empty
    // Steps this fixed time per frame instead of following the wall clock (replayable scripts).
    std::optional<double> fixedFrameTime;
    desktop::RendererPreference renderer = desktop::RendererPreference::Auto;
    bool frameStats = false;  // log FrameStatistics' line when the window closes
    // On the software renderer, a changed frame draws only where it changed (TreeRenderer::Draw);
    // off: every changed frame is drawn whole.
    bool drawOnlyChanges = true;
};

class DesktopFrontEnd : public FrontEnd {
public:
    static constexpr double kMaxDelta = 0.1;

    // Opens the window and, when there is one, the sound device; null (with one log line) when
    // no window can be opened.
    static std::unique_ptr<DesktopFrontEnd> Open(engine::Engine& engine, const DesktopOptions& options);
    ~DesktopFrontEnd() override;

    bool Frame() override;
    bool Screenshot(const std::filesystem::path& file) override;
    bool headless() const override { return false; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool hasSound() const;
    // False until the first frame is on screen.
    bool soundOpened() const { return sound_ != nullptr; }
    const desktop::FrameStatistics& statistics() const { return statistics_; }
    // Window pixels drawn since the window opened (TreeRenderer::drawnPixels).
    std::uint64_t drawnPixels() const;
    // Drawn frames that moved the window's picture first (TreeRenderer::movedFrames).
    std::uint64_t movedFrames() const;
    // Textures of pictures and placeholders held now (TreeRenderer::Rest).
    std::size_t heldPictures() const;

private:
    DesktopFrontEnd(engine::Engine& engine, const DesktopOptions& options);
    bool OpenWindow(const DesktopOptions& options);
    void FinishFrame(std::chrono::steady_clock::time_point started);
    void HandleEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void HandleGrownUpKey(const SDL_Event& event);
    void Pointer(int kind, int x, int y);
    void Wheel(const SDL_MouseWheelEvent& wheel);
    engine::Vec2 WindowToScreen(int x, int y);
    void FollowTextFocus();
    double NextDelta();
    void Draw();
    desktop::Letterbox Box() const;

    engine::Engine& engine_;
    std::optional<double> fixedFrameTime_;
    bool frameStats_;
    bool drawOnlyChanges_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<desktop::TreeRenderer> tree_;
    std::unique_ptr<desktop::SoundMirror> sound_;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    std::optional<std::uint64_t> shown_;  // the fingerprint of what is on screen; none: draw
    bool presented_ = false;              // this frame's draw hook presented
    desktop::FrameStatistics statistics_;
    struct { int x = 0, y = 0, w = 0, h = 0; } windowed_;  // where the window was before F11 made it full screen
    bool pressed_ = false;
    bool focused_ = true;
    bool paused_ = false;
    bool typing_ = false;
};

// The desktop front end behind the shared interface; null when no window can be opened.
std::unique_ptr<FrontEnd> MakeDesktopFrontEnd(engine::Engine& engine, const DesktopOptions& options);

}  // namespace app
