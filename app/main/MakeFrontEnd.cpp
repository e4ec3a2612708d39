// Chooses the front end of the program (see app/FrontEnd.h).

#include "app/FrontEnd.h"
#include "app/HeadlessFrontEnd.h"
#include "app/Options.h"

#if LEARNAPP_HAS_DESKTOP
#include "app/desktop/DesktopFrontEnd.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdlib>
#endif

namespace app {

std::unique_ptr<FrontEnd> MakeFrontEnd(const Options& options, engine::Engine& engine) {
#if LEARNAPP_HAS_DESKTOP
    if (!options.headless && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))) {
        // The window opens in the screen's shape, at most 1280 x 720; it letterboxes the screen.
        const double scale = std::min({1.0, 1280.0 / options.width, 720.0 / options.height});
        DesktopOptions desktop;
        desktop.width = int(options.width * scale);
        desktop.height = int(options.height * scale);
        desktop.fullscreen = options.fullscreen;
        desktop.frameStats = options.frameStats;
        desktop::ParseRendererPreference(options.renderer, desktop.renderer);
        if (auto frontEnd = MakeDesktopFrontEnd(engine, desktop)) return frontEnd;
        engine::LogWarning("No window could be opened; running headless");
    }
#endif
    return std::make_unique<HeadlessFrontEnd>(engine);
}

}  // namespace app
