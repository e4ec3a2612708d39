#include "app/desktop/RendererChoice.h"

#include "engine/io/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace app::desktop {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    const auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

// The GL_RENDERER string of the renderer's current OpenGL context; empty when it is not OpenGL.
std::string OpenGlRendererOf(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !info.name || !std::string_view(info.name).starts_with("opengl"))
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

// On X11, a graphics chip's OpenGL needs direct rendering (DRI2 or DRI3, or NVIDIA's own GLX);
// a display without it (Xvfb, a remote one) could only give a software rasteriser, and merely
// loading one costs tens of megabytes. Other window systems: ask OpenGL itself.
bool MayHaveHardwareOpenGl(SDL_Window& window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) && info.subsystem == SDL_SYSWM_X11) {
        int opcode = 0, event = 0, error = 0;
        for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
            if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
        return false;
    }
#else
    (void)window;
#endif
    return true;
}

std::string DriverName(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && info.name ? info.name : "unknown";
}

}  // namespace

bool ParseRendererPreference(std::string_view text, RendererPreference& preference) {
    if (text == "auto") preference = RendererPreference::Auto;
    else if (text == "hardware") preference = RendererPreference::Hardware;
    else if (text == "software") preference = RendererPreference::Software;
    else return false;
    return true;
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    static constexpr std::array<std::string_view, 6> kSoftware{"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                               "swiftshader", "microsoft basic render"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view word) { return ContainsIgnoringCase(glRenderer, word); });
}

ChosenRenderer CreateRenderer(SDL_Window& window, RendererPreference preference) {
    ChosenRenderer chosen;
    std::string reason = "chosen";
    if (preference == RendererPreference::Auto && !MayHaveHardwareOpenGl(window)) {
        reason = "no direct rendering on this display, so OpenGL would be a software rasteriser";
    } else if (preference != RendererPreference::Software) {
        chosen.renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED);
        if (chosen.renderer) {
            const std::string gl = OpenGlRendererOf(*chosen.renderer);
            if (preference == RendererPreference::Auto && IsSoftwareRasteriser(gl)) {
                SDL_DestroyRenderer(chosen.renderer);
                chosen.renderer = nullptr;
                reason = "OpenGL here is " + gl + ", a software rasteriser";
            } else {
                chosen.description = DriverName(*chosen.renderer) + (gl.empty() ? "" : " (" + gl + ")");
                if (preference == RendererPreference::Hardware) chosen.description += ", as asked";
            }
        } else {
            reason = std::string("no accelerated renderer: ") + SDL_GetError();
        }
    } else {
        reason = "as asked";
    }
    if (!chosen.renderer) {
        // SDL would show the software renderer's picture through an OpenGL texture by default,
        // loading the very rasteriser this choice avoids; the window's own surface does it
        // (unless SDL_FRAMEBUFFER_ACCELERATION says otherwise).
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        chosen.renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
        if (chosen.renderer) chosen.description = "software (" + reason + ")";
    }
    if (chosen.renderer) engine::LogMessage("Renderer: {}", chosen.description);
    return chosen;
}

}  // namespace app::desktop
