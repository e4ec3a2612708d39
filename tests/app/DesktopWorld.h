/*
 * Lets a test build a small scene, run it in a window and check the colours that come out. A
 * DesktopWorld owns the folders, the engine and the front end; the test adds a canvas and images,
 * steps frames, and takes a shot that is read back as a Picture. WindowPixel turns canvas points
 * into the pixels to look up, and Near compares them with the expected Rgb. Input is only queued
 * when pushed and needs a frame to be delivered. Opening the window can fail without an error from
 * the constructor, so a test checks frontEnd before anything else.
 */
#pragma once
// The real desktop front end in a window (under the private Xvfb display that CTest gives these
// tests), on a temporary content and data folder, stepping a fixed frame time. Helpers build a
// small canvas, push input through SDL's own event queue and read screenshots back.

#if LEARNAPP_HAS_DESKTOP

#include "app/desktop/DesktopFrontEnd.h"
#include "app/desktop/TreeRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace testing_support {

// Channels are plain ints, so Near can subtract them without wrapping below zero.
struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
    friend std::ostream& operator<<(std::ostream& out, Rgb c) {
        return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

// Expects channels from 0 to 1 and rounds them: 0.5 becomes 127.5 and then 128. Values outside
// that range are not clamped.
inline Rgb ToRgb(engine::Color c) {
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}

// Each channel must be within the tolerance by itself: with 4, a red of 251 passes for 255 and 250
// does not.
inline bool Near(Rgb a, Rgb b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A PNG read back into memory.
class Picture {
public:
    // A file that cannot be loaded or converted leaves the surface null, which ok() reports. The
    // conversion gives every picture four bytes a pixel in one known channel order, which At
    // depends on.
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    // The surface has one owner; a copy would free it a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // Call it only when ok() holds, as it reads the surface directly. Coordinates lose their
    // fraction and are clamped, so a point off the picture gives the nearest edge pixel.
    Rgb At(float x, float y) const {
        const int px = std::clamp(int(x), 0, width() - 1), py = std::clamp(int(y), 0, height() - 1);
        // The pitch is in bytes and may include padding, so the row step in pixels is pitch / 4
        // and not the width.
        const auto pixel = static_cast<const Uint32*>(surface_->pixels)[py * (surface_->pitch / 4) + px];
        return {int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF)};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class DesktopWorld {
public:
    static constexpr Rgb kBackground{app::desktop::TreeRenderer::kBackground.r, app::desktop::TreeRenderer::kBackground.g,
                                     app::desktop::TreeRenderer::kBackground.b};
    static constexpr Rgb kBars{0, 0, 0};

    explicit DesktopWorld(int width = 1280, int height = 720) : width_(width), height_(height) {
        engine::EngineConfig config;
        config.contentRoot = content.path();
        config.dataDir = data.path();
        engine_ = std::make_unique<engine::Engine>(config);
        app::DesktopOptions options;
        options.width = width;
        options.height = height;
        options.fixedFrameTime = 1.0 / 60.0;
        frontEnd = app::DesktopFrontEnd::Open(*engine_, options);
    }
    // Members are destroyed in reverse order of declaration, which would take the engine before
    // the front end that was opened on it; the explicit resets turn that round.
    ~DesktopWorld() {
        frontEnd.reset();
        engine_.reset();
    }

    engine::Engine& engine() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }

    // Stops at the first frame that returns false, so fewer than n may have run.
    bool Frames(int n) {
        for (int i = 0; i < n; ++i)
            if (!frontEnd->Frame()) return false;
        return true;
    }

    engine::GameObject& AddCanvas(std::string name = "Canvas") {
        auto& object = engine_->CreateObject(std::move(name));
        object.AddComponent<engine::Canvas>();
        return object;
    }
    engine::GameObject& CreateObjectAt(engine::GameObject& parent, std::string name, engine::Vec2 position) {
        auto& object = engine_->CreateObject(std::move(name), &parent);
        object.transform().localPosition = {position.x, position.y, 0};
        return object;
    }
    // An image at a canvas position (origin at the centre, y up).
    engine::Image& AddImage(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                            engine::Color color) {
        auto& object = engine_->CreateObject(std::move(name), &parent);
        object.transform().localPosition = {position.x, position.y, 0};
        object.transform().size = size;
        auto& image = object.AddComponent<engine::Image>();
        image.color = color;
        return image;
    }

    // Where a canvas point lands in the window: the 1920 x 1080 canvas fitted and centred.
    engine::Vec2 WindowPixel(engine::Vec2 canvas) const {
        // The smaller ratio fits the whole canvas, and what is left over is split evenly. A 960 x
        // 720 window gives a scale of min(0.5, 0.667) = 0.5, left 0 and top (720 - 540) / 2 = 90,
        // so the canvas centre lands at (480, 360).
        const float scale = std::min(float(width_) / 1920, float(height_) / 1080);
        const float left = (float(width_) - 1920 * scale) / 2, top = (float(height_) - 1080 * scale) / 2;
        return {left + (canvas.x + 960) * scale, top + (540 - canvas.y) * scale};
    }

    // Every shot overwrites the same file, but the pixels are already in memory when it returns,
    // so earlier pictures stay as they were. A failed screenshot gives null and an unreadable file
    // a Picture that is not ok(), so callers test both.
    std::unique_ptr<Picture> Shot() {
        const auto file = data / "shot.png";
        if (!frontEnd->Screenshot(file)) return nullptr;
        return std::make_unique<Picture>(file);
    }

    void PushMouse(Uint32 type, engine::Vec2 window) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(frontEnd->window());
            event.motion.x = int(window.x);
            event.motion.y = int(window.y);
            // Motion is reported with the left button held, as in a drag.
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.windowID = SDL_GetWindowID(frontEnd->window());
            event.button.button = SDL_BUTTON_LEFT;
            // Any type other than motion or button down is sent as a release.
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = int(window.x);
            event.button.y = int(window.y);
        }
        SDL_PushEvent(&event);
    }
    // A press and a release at the window pixel, then a frame to deliver them.
    void Click(engine::Vec2 window) {
        PushMouse(SDL_MOUSEBUTTONDOWN, window);
        PushMouse(SDL_MOUSEBUTTONUP, window);
        Frames(1);
    }
    // Queues the press alone; no key-up event follows.
    void PushKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = SDL_GetWindowID(frontEnd->window());
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&event);
    }
    void PushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(frontEnd->window());
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    // Declared before the engine, so the folders are removed only after it is gone.
    TempDir content;
    TempDir data;
    std::unique_ptr<app::DesktopFrontEnd> frontEnd;

private:
    int width_, height_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support

#endif
