#pragma once
// Which SDL renderer draws the window. OpenGL on a real graphics chip is the fastest; but where
// the only OpenGL is a software rasteriser (Mesa's llvmpipe on a machine without a GPU, under
// Xvfb, in a virtual machine) it costs a core at rest and a thread per core, and SDL's own
// software renderer draws the same screens with one thread and a fraction of the memory.

#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace app::desktop {

enum class RendererPreference { Auto, Hardware, Software };

// "auto", "hardware" or "software"; false for anything else.
bool ParseRendererPreference(std::string_view text, RendererPreference& preference);

// True when the OpenGL renderer string (GL_RENDERER) names a rasteriser that runs on the CPU.
bool IsSoftwareRasteriser(std::string_view glRenderer);

struct ChosenRenderer {
    SDL_Renderer* renderer = nullptr;  // null when none could be made
    std::string description;           // for the log line: the driver and why it was chosen
};

// Makes the window's renderer by the preference: Auto takes the accelerated renderer unless it is
// OpenGL on a software rasteriser, Hardware takes it whatever it runs on, Software always takes
// SDL's software renderer. Logs the choice in one line.
ChosenRenderer CreateRenderer(SDL_Window& window, RendererPreference preference);

}  // namespace app::desktop
