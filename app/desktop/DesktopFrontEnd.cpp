/*
 * Runs the engine inside an SDL window: SDL events become engine input, the wall clock or a fixed
 * step drives the engine, and the tree is drawn through a letterbox. OpenWindow installs Draw as
 * the engine's draw hook, so Draw runs within the engine's step and leaves presented_ for
 * FinishFrame to read. shown_ holds the fingerprint of the picture on screen; events that lose or
 * resize the picture clear it, which forces the next frame to be drawn. The flags for pause,
 * focus, press and typing hold what was last passed on, so a repeated SDL event has no second
 * effect.
 */
#include "app/desktop/DesktopFrontEnd.h"

#include "app/desktop/Letterbox.h"
#include "app/desktop/SdlHandles.h"
#include "app/desktop/SoundMirror.h"
#include "app/desktop/TreeRenderer.h"
#include "engine/io/Log.h"
#include "engine/platform/Links.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

#include <SDL_image.h>

#include <algorithm>
#include <thread>

namespace app {
namespace {

// Pointer takes the kind as a plain int, because this enum is known only to this source file.
enum PointerKind { kDown, kMove, kUp };

// The screen's shape as large as fits 90 % of the first display's usable area (1280 x 720 when
// the display is unknown).
void FitDisplay(int screenWidth, int screenHeight, int& width, int& height) {
    // Integer division makes this 1422 x 800, so that the 0.9 below brings it back to about 1280 x
    // 720.
    SDL_Rect usable{0, 0, 1280 * 10 / 9, 720 * 10 / 9};
    // The size is set again because a failed or empty answer may have overwritten it.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = {0, 0, 1422, 800};
    // The smaller ratio wins, so both sides fit. For a 1920 x 1080 screen on a usable area of 1000
    // x 1000 the ratios are 0.46875 and 0.833, and the window becomes 900 x 506.
    const double scale = std::min(0.9 * usable.w / std::max(1, screenWidth), 0.9 * usable.h / std::max(1, screenHeight));
    width = std::max(1, int(screenWidth * scale));
    height = std::max(1, int(screenHeight * scale));
}

}  // namespace

// Opening the window is a second step because a constructor cannot return failure. When it fails,
// the object is already whole, so its destructor releases whatever had been opened.
std::unique_ptr<DesktopFrontEnd> DesktopFrontEnd::Open(engine::Engine& engine, const DesktopOptions& options) {
    std::unique_ptr<DesktopFrontEnd> frontEnd(new DesktopFrontEnd(engine, options));
    if (!frontEnd->OpenWindow(options)) return nullptr;
    return frontEnd;
}

// The engine is kept by reference and used again in the destructor, so it must outlive the front
// end.
DesktopFrontEnd::DesktopFrontEnd(engine::Engine& engine, const DesktopOptions& options)
    : engine_(engine), fixedFrameTime_(options.fixedFrameTime), frameStats_(options.frameStats),
      drawOnlyChanges_(options.drawOnlyChanges) {
    engine_.links().SetHandler("xdg-open");
}

// Only a missing video system, window or renderer makes this fail. Without the font library or PNG
// support the window still opens, with the error logged.
bool DesktopFrontEnd::OpenWindow(const DesktopOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::LogError("Cannot open a window: {}", SDL_GetError());
        return false;
    }
    if (TTF_Init() != 0) engine::LogError("Cannot start the font library: {}", TTF_GetError());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) engine::LogError("Cannot read PNG pictures: {}", IMG_GetError());

    // With high DPI allowed, the drawable can have more pixels than the window has points, so
    // mouse positions must be converted (WindowToScreen).
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int width = options.width, height = options.height;
    // One side of zero or less is enough to have both replaced: 800 x 0 is fitted to the display
    // as well.
    if (width <= 0 || height <= 0) FitDisplay(engine_.screenWidth(), engine_.screenHeight(), width, height);
    SDL_Rect place{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), std::max(1, width), std::max(1, height)};
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // A window manager makes a full-screen window cover the screen; without one (a kiosk, a
        // bare X server) the window keeps the size it was made with, so it is made at the
        // screen's place and size.
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0) place = screen;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (window_ && !options.icon.empty()) {
        if (desktop::SurfacePtr icon{IMG_Load(options.icon.c_str())})
            SDL_SetWindowIcon(window_, icon.get());
        else
            engine::LogWarning("The window has no icon: {}", IMG_GetError());
    }
    // Without a window renderer_ stays null, so the one check below covers both failures.
    if (window_) renderer_ = desktop::CreateRenderer(*window_, options.renderer).renderer;
    if (!renderer_) {
        engine::LogError("Cannot open a window: {}", SDL_GetError());
        return false;  // the destructor closes what was opened
    }
    SDL_SetWindowMinimumSize(window_, 160, 90);
    SDL_StopTextInput();  // SDL starts with typing on; only a focused field wants it

    tree_ = std::make_unique<desktop::TreeRenderer>(engine_, *renderer_);
    // Set only after tree_ exists, since Draw uses it unchecked. The hook holds this object's
    // address, so the destructor has to take it back.
    engine_.SetDrawHook([this] { Draw(); });
    return true;
}

// Also runs after a failed OpenWindow, so the tree, sound, renderer and window may each be null
// here.
DesktopFrontEnd::~DesktopFrontEnd() {
    if (frameStats_) engine::LogMessage("{}", statistics_.Line());
    // Taken back before anything is destroyed, so that a later engine step cannot call Draw on a
    // dead object.
    engine_.SetDrawHook(nullptr);
    if (typing_) SDL_StopTextInput();
    sound_.reset();
    tree_.reset();  // its textures go before the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL as a whole is shut down only when no other subsystem is still in use, for instance by
    // other code in the process.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

std::uint64_t DesktopFrontEnd::drawnPixels() const { return tree_ ? tree_->drawnPixels() : 0; }
std::uint64_t DesktopFrontEnd::movedFrames() const { return tree_ ? tree_->movedFrames() : 0; }

bool DesktopFrontEnd::hasSound() const { return sound_ && sound_->hasDevice(); }

// Quitting is checked again after the events, so a close request among them ends the loop without
// another step.
bool DesktopFrontEnd::Frame() {
    if (engine_.quitting()) return false;
    HandleEvents();
    if (engine_.quitting()) return false;
    const double delta = NextDelta();
    // Taken after NextDelta, so the sleep for the frame rate does not count as work in the
    // statistics.
    const auto started = std::chrono::steady_clock::now();
    // Must be cleared before the step, because Draw sets it during the step.
    presented_ = false;
    engine_.Step(delta);
    // After the step, so that a focus change made by the step itself is followed in the same
    // frame.
    FollowTextFocus();
    FinishFrame(started);
    return !engine_.quitting();
}

void DesktopFrontEnd::FinishFrame(std::chrono::steady_clock::time_point started) {
    // After the first present, so that finding a sound device does not hold back the first paint.
    if (!sound_ && presented_) {
        sound_ = std::make_unique<desktop::SoundMirror>(engine_);
        // This frame's Draw ran while sound_ was still null, so the players are synchronised here
        // instead of a frame later.
        sound_->Sync();
    }
    statistics_.Record(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), presented_);
}

std::size_t DesktopFrontEnd::heldPictures() const { return tree_ ? tree_->heldPictures() : 0; }

// Worked out anew at each call from the renderer's current size, so drawing and pointer mapping
// both follow a resize at once.
desktop::Letterbox DesktopFrontEnd::Box() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return desktop::Letterbox::Fit(engine_.screenWidth(), engine_.screenHeight(), width, height);
}

void DesktopFrontEnd::Draw() {
    const auto box = Box();
    const std::uint64_t fingerprint = tree_->Fingerprint(box);
    // An empty shown_ differs from every fingerprint, so resetting it is enough to force a redraw.
    if (shown_ != fingerprint) {
        tree_->Draw(box, !drawOnlyChanges_ || !shown_);  // none shown: the window lost its picture
        SDL_RenderPresent(renderer_);
        shown_ = fingerprint;
        presented_ = true;
    } else {
        tree_->Rest();
    }
    // Outside the branches, because sounds can start or stop while the picture stays the same.
    if (sound_) sound_->Sync();
}

// Returns the seconds to step. A fixed frame time comes back at once, without sleeping or touching
// lastFrame_. Otherwise, at 60 frames a second, a call 5 ms after the last one sleeps for about
// 11.7 ms, one after 40 ms returns 0.04 without sleeping, and one after 3 s returns kMaxDelta,
// 0.1.
double DesktopFrontEnd::NextDelta() {
    if (fixedFrameTime_) return *fixedFrameTime_;
    using Clock = std::chrono::steady_clock;
    const double frame = 1.0 / (engine_.targetFrameRate > 0 ? engine_.targetFrameRate : 60);
    auto now = Clock::now();
    // The first frame has nothing to measure from, so it counts as one nominal frame and does not
    // wait.
    if (!lastFrame_) {
        lastFrame_ = now;
        return frame;
    }
    const auto due = *lastFrame_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame));
    if (now < due) {
        std::this_thread::sleep_until(due);
        now = Clock::now();
    }
    const double delta = std::chrono::duration<double>(now - *lastFrame_).count();
    // Set to the real time, not to the time that was due, so a late frame is not made up for by a
    // burst of short ones.
    lastFrame_ = now;
    return std::min(delta, kMaxDelta);
}

// --- Input

void DesktopFrontEnd::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void DesktopFrontEnd::Handle(const SDL_Event& event) {
    auto& events = engine_.events();
    switch (event.type) {
        case SDL_QUIT: engine_.Quit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
        case SDL_APP_WILLENTERBACKGROUND:
            // The assignment is also the argument: it stores the new state and sends it. The check
            // matters because minimising the window and going to the background share paused_.
            if (!paused_) engine_.SendPause(paused_ = true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (paused_) engine_.SendPause(paused_ = false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Pointer(kDown, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the button is held, as a finger has no position between
            // touches.
            if (pressed_) Pointer(kMove, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Pointer(kUp, event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL: Wheel(event.wheel); break;
        case SDL_KEYDOWN:
            // Runs ahead of the switch for every key press; its keys, F11 and Q, have no case
            // below, so no key is handled twice.
            HandleGrownUpKey(event);
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    // Holding the key down sends one back key, not a stream of them; Backspace
                    // below does repeat.
                    if (!event.key.repeat) events.BackKey();
                    break;
                case SDLK_BACKSPACE:
                    if (typing_) events.Backspace();
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (typing_) events.Submit();
                    break;
                default: break;
            }
            break;
        case SDL_TEXTINPUT:
            if (typing_) events.TypeText(event.text.text);
            break;
        default: break;
    }
}

// The grown-ups' keys: F11 toggles full screen; Ctrl+Q asks to quit, and the app puts its
// arithmetic gate in front (the games' back key never quits, and full screen without a window
// manager has no close button).
void DesktopFrontEnd::HandleGrownUpKey(const SDL_Event& event) {
    // Otherwise holding F11 would flip the window back and forth.
    if (event.key.repeat) return;
    if (event.key.keysym.sym == SDLK_F11) {
        // SDL's desktop full-screen flag contains this bit, so the test holds for both kinds of
        // full screen.
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        // As at start: without a window manager the window itself must cover the screen, and
        // comes back to where it was.
        SDL_Rect screen;
        if (!full) {
            // Saved before the window is moved and enlarged below; afterwards the old place could
            // no longer be read.
            SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
            SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
            if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) == 0 && screen.w > 0 && screen.h > 0) {
                SDL_SetWindowPosition(window_, screen.x, screen.y);
                SDL_SetWindowSize(window_, screen.w, screen.h);
            }
        }
        if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            engine::LogWarning("F11: the window cannot change to {}: {}", full ? "a window" : "full screen", SDL_GetError());
        // Only after full screen has been left. The width is still 0 when the app started in full
        // screen and F11 never saved a place; the size is then left alone.
        if (full && windowed_.w > 0) {
            SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        }
        shown_.reset();
    } else if (event.key.keysym.sym == SDLK_q && (event.key.keysym.mod & KMOD_CTRL)) {
        engine::LogMessage("Ctrl+Q: a grown-up asks to quit");
        engine_.RequestQuit();
    }
}

void DesktopFrontEnd::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: engine_.Quit(); break;
        case SDL_WINDOWEVENT_EXPOSED:  // the window system lost what was shown
        case SDL_WINDOWEVENT_SIZE_CHANGED: shown_.reset(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!focused_) engine_.SendFocus(focused_ = true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A press whose release went to another window would hold the pointer for ever.
            if (pressed_) {
                // Released at the last known mouse position, and before the engine hears of the
                // lost focus. A button release arriving later is ignored, since pressed_ is then
                // false.
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                Pointer(kUp, x, y);
            }
            if (focused_) engine_.SendFocus(focused_ = false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!paused_) engine_.SendPause(paused_ = true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, so this ends the pause too.
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (paused_) engine_.SendPause(paused_ = false);
            break;
        default: break;
    }
}

// Window points -> drawable pixels -> the engine's screen through the letterbox.
engine::Vec2 DesktopFrontEnd::WindowToScreen(int x, int y) {
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    int outputWidth = 1, outputHeight = 1;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // The half aims at the middle of the window point. With a window 1280 wide and an output of
    // 2560 pixels, x = 100 becomes 100.5 * 2 = 201.
    const engine::Vec2 pixel{(float(x) + 0.5f) * float(outputWidth) / float(std::max(1, windowWidth)),
                             (float(y) + 0.5f) * float(outputHeight) / float(std::max(1, windowHeight))};
    return Box().ToScreen(pixel);
}

// The wheel turns over the mouse's place; "natural" scrolling is undone so away stays positive.
void DesktopFrontEnd::Wheel(const SDL_MouseWheelEvent& wheel) {
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    engine_.events().Scroll(WindowToScreen(wheel.mouseX, wheel.mouseY), {flip * float(wheel.x), flip * float(wheel.y)});
}

// Keeps presses and releases paired: a second press while one is held and a release without a
// press are both dropped. Moves are not checked here; Handle passes them on only during a press.
void DesktopFrontEnd::Pointer(int kind, int x, int y) {
    const engine::Vec2 screen = WindowToScreen(x, y);
    auto& events = engine_.events();
    switch (kind) {
        case kDown:
            if (pressed_) return;
            pressed_ = true;
            events.PointerDown(screen);
            break;
        case kMove: events.PointerMove(screen); break;
        case kUp:
            if (!pressed_) return;
            pressed_ = false;
            events.PointerUp(screen);
            break;
        default: break;
    }
}

// Switches SDL's text input only when the wanted state changes. With nothing selected, or an
// object without an input field, typing is off.
void DesktopFrontEnd::FollowTextFocus() {
    const auto* selected = engine_.events().selectedObject();
    const auto* field = selected ? selected->GetComponent<engine::InputField>() : nullptr;
    const bool wanted = field && field->isFocused();
    if (wanted == typing_) return;
    typing_ = wanted;
    if (typing_)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// --- Screenshot

bool DesktopFrontEnd::Screenshot(const std::filesystem::path& file) {
    // What was presented is gone from the back buffer; draw the same frame again and read it.
    const auto box = Box();
    // Same order as in Draw, fingerprint first. shown_ stays as it is, because this drawing is
    // never presented.
    tree_->Fingerprint(box);
    tree_->Draw(box);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // The surface has the same pixel format as the read below, so the pixels land in it directly,
    // row by row at its own pitch.
    desktop::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!surface || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        engine::LogError("Could not take a screenshot: {}", SDL_GetError());
        return false;
    }
    std::error_code error;
    // A bare file name has no parent to create. A failure here is not reported by itself; it shows
    // when the picture cannot be saved.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        engine::LogError("Could not write the screenshot {}: {}", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

std::unique_ptr<FrontEnd> MakeDesktopFrontEnd(engine::Engine& engine, const DesktopOptions& options) {
    return DesktopFrontEnd::Open(engine, options);
}

}  // namespace app
