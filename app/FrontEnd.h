#pragma once
// A front end puts the engine in front of a user or a script: it gathers input, steps the
// engine, draws and plays sound. The headless one steps a fixed frame time as fast as it can;
// the desktop one follows the wall clock in an SDL2 window.

#include <filesystem>
#include <memory>
#include <string>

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

// Why no window can open for these options (one line naming --headless), or empty when one
// can or --headless is given: without a display, with one that does not answer, or in a
// program built without the window.
std::string WhyNoWindow(const Options& options);

// The front end the options ask for: the headless one with --headless, else the desktop window
// (titled and with the icon of the options' build); null, with one line, when the window cannot
// open. The one place that chooses (app/main/MakeFrontEnd.cpp, part of the program only, so
// app_lib and its tests need no window library).
std::unique_ptr<FrontEnd> MakeFrontEnd(const Options& options, engine::Engine& engine);

}  // namespace app
