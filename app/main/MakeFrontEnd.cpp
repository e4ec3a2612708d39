// Chooses the front end of the program (see app/FrontEnd.h).

#include "app/FrontEnd.h"
#include "app/HeadlessFrontEnd.h"
#include "app/Options.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"

#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <string_view>
#include <thread>

#if LEARNAPP_HAS_DESKTOP
#include "app/desktop/DesktopFrontEnd.h"

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace app {
namespace {

constexpr std::string_view kRemedy = "run it with --headless to play without a window";

#if LEARNAPP_HAS_DESKTOP
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether an X server answers on the display (SDL would otherwise fall back to a window that
// nobody sees). A refusal is asked again a few times within a second: a live server can turn a
// connection away for a moment (seen once on a busy machine where many X servers came and went).
bool XDisplayAnswers(std::string_view name) {
    constexpr int kAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        if (Display* display = XOpenDisplay(std::string(name).c_str())) {
            XCloseDisplay(display);
            return true;
        }
        if (attempt == kAttempts) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

// Whether a Wayland compositor listens on the display's socket.
bool WaylandDisplayAnswers(std::string_view name) {
    std::string path(name);
    if (!path.starts_with('/')) path = std::string(Variable("XDG_RUNTIME_DIR")) + "/" + path;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return false;
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return answers;
}

// A short name of the program's build for the window's title and icon.
struct BuildLook {
    std::string_view build, title, icon;
};
constexpr BuildLook kBuildLooks[] = {
    {"letters", "Letterloop", "org.learnapp.letters.png"},
    {"numbers", "Numberloop", "org.learnapp.numbers.png"},
    {"launcher", "Learnapp", "org.learnapp.launcher.png"},
};
#endif

}  // namespace

std::string WhyNoWindow(const Options& options) {
    if (options.headless) return {};
#if LEARNAPP_HAS_DESKTOP
    // A driver chosen by hand (SDL_VIDEODRIVER=offscreen, say) is the user's to answer for.
    if (!Variable("SDL_VIDEODRIVER").empty()) return {};
    const auto x = Variable("DISPLAY");
    const auto wayland = Variable("WAYLAND_DISPLAY");
    if ((!x.empty() && XDisplayAnswers(x)) || (!wayland.empty() && WaylandDisplayAnswers(wayland))) return {};
    if (x.empty() && wayland.empty())
        return fmt::format("no display to open a window on (DISPLAY is not set): {}", kRemedy);
    return fmt::format("the display {} does not answer: {}", x.empty() ? wayland : x, kRemedy);
#else
    return fmt::format("this program is built without the window: {}", kRemedy);
#endif
}

std::unique_ptr<FrontEnd> MakeFrontEnd(const Options& options, engine::Engine& engine) {
    if (options.headless) return std::make_unique<HeadlessFrontEnd>(engine);
#if LEARNAPP_HAS_DESKTOP
    DesktopOptions desktop;
    desktop.width = 0;  // as large as fits the display, in the screen's shape
    desktop.height = 0;
    desktop.fullscreen = options.fullscreen;
    desktop.frameStats = options.frameStats;
    for (const auto& look : kBuildLooks) {
        if (look.build != options.build) continue;
        desktop.title = look.title;
        desktop.icon = engine.config().contentRoot / "icons" / look.icon;
    }
    desktop::ParseRendererPreference(options.renderer, desktop.renderer);
    if (auto frontEnd = MakeDesktopFrontEnd(engine, desktop)) return frontEnd;
#endif
    engine::LogError("learnapp: no window could be opened: {}", kRemedy);
    return nullptr;
}

}  // namespace app
