#pragma once
// Starting the autoplayer (Autoplayer.h, NumbersAutoplayer.h; their base AutoplayRun.h) on a
// running app:
//   main: AutoplayByDefault(options) -> options.autoplay; App::Start(); the front end;
//         StartAutoplay(engine, options, quitAtEnd, std::cout)
// The autoplayer lives on a root object "Autoplay" kept across screen loads. Its generator is
// its own, reseeded with every other one (--seed, the script step `seed`).

#include <iosfwd>

namespace engine {
class Engine;
}

namespace app {

class AutoplayRun;
struct Options;

// The letters and numbers builds with no display and nothing else driving them (no --script,
// no --frames) play themselves: that is what a headless `./run letters` or `./run numbers` shows.
bool AutoplayByDefault(const Options& options);

// Puts the build's autoplayer on the app (NumbersAutoplayer for the numbers build, Autoplayer
// otherwise), with the options' --mistakes and --games. With quitAtEnd the app quits once the
// last game is over (back on the menu) or a game is stuck. Reports go to `out`.
AutoplayRun& StartAutoplay(engine::Engine& engine, const Options& options, bool quitAtEnd, std::ostream& out);

}  // namespace app
