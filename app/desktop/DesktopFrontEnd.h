#pragma once
// The engine in an SDL2 window. Each Frame():
//   window events -> engine input (mouse as the finger, Escape as the back key, typing for a
//   focused field), focus and pause, quit -> wait for the wall clock (capped at the engine's
//   target frame rate; a stall counts as at most kMaxDelta) -> Engine::Step, whose draw hook
//   draws the tree and brings the sound device in line with the sound players -> present.
//
// The engine's screen keeps the size it was made with (the layouts' 1920 x 1080 unless the app
// says otherwise) whatever the window does; the window shows it scaled to fit and letterboxed,
// and mouse positions go back through the same letterbox, so the pointer hits exactly what is
// drawn under it.

#include "app/FrontEnd.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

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
    int width = 1280;  // window size in screen points
    int height = 720;
    bool fullscreen = false;
    std::string title = "learnapp";
    // Steps this fixed time per frame instead of following the wall clock (replayable scripts).
    std::optional<double> fixedFrameTime;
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
    bool hasSound() const;

private:
    DesktopFrontEnd(engine::Engine& engine, const DesktopOptions& options);
    bool OpenWindow(const DesktopOptions& options);
    void HandleEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void Pointer(int kind, int x, int y);
    void FollowTextFocus();
    double NextDelta();
    void Draw();
    desktop::Letterbox Box() const;

    engine::Engine& engine_;
    std::optional<double> fixedFrameTime_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<desktop::TreeRenderer> tree_;
    std::unique_ptr<desktop::SoundMirror> sound_;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    bool pressed_ = false;
    bool focused_ = true;
    bool paused_ = false;
    bool typing_ = false;
};

// The desktop front end behind the shared interface; null when no window can be opened.
std::unique_ptr<FrontEnd> MakeDesktopFrontEnd(engine::Engine& engine, const DesktopOptions& options);

}  // namespace app
