#pragma once
// Starting the autoplayer (Autoplayer.h) on a running app:
//   main: AutoplayByDefault(options) -> options.autoplay; App::Start(); the front end;
//         StartAutoplay(engine, options, quitAtEnd, std::cout)
// The autoplayer lives on a root object "Autoplay" kept across screen loads. Its generator is
// its own, reseeded with every other one (--seed, the script step `seed`).

#include <iosfwd>

namespace engine {
class Engine;
}

namespace app {

class Autoplayer;
struct Options;

// The letters build with no display and nothing else driving it (no --script, no --frames)
// plays itself: that is what a headless `./run letters` shows.
bool AutoplayByDefault(const Options& options);

// Puts the autoplayer on the app, with the options' --mistakes. With quitAtEnd the app quits
// once the game is over (back on screen 0) or stuck. Reports go to `out`.
Autoplayer& StartAutoplay(engine::Engine& engine, const Options& options, bool quitAtEnd, std::ostream& out);

}  // namespace app
