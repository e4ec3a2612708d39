#pragma once
// A front end puts the engine in front of a user or a script: it gathers input, steps the
// engine, draws and plays sound. The headless one steps a fixed frame time as fast as it can;
// the desktop one follows the wall clock in an SDL2 window.

#include <filesystem>
#include <memory>

namespace engine {
class Engine;
}

namespace app {

struct Options;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // One frame: input, engine step, drawing, sound. False once the user has closed the app.
    virtual bool Frame() = 0;
    // A PNG of what is shown; false where nothing is drawn.
    virtual bool Screenshot(const std::filesystem::path& /*file*/) { return false; }
    virtual bool headless() const = 0;
};

// The front end the options ask for: the desktop window, unless --headless is given, there is
// no display or the program is built without it; the headless one otherwise. The one place
// that chooses (app/main/MakeFrontEnd.cpp, part of the program only, so app_lib and its tests
// need no window library).
std::unique_ptr<FrontEnd> MakeFrontEnd(const Options& options, engine::Engine& engine);

}  // namespace app
