/*
 * Decides whether a build should play itself and attaches the matching player to a persistent
 * object. Both players draw from one generator owned here, which is registered for reseeding, so
 * the run's seed also fixes the planned mistakes.
 */
#include "app/autoplay/Autoplay.h"

#include "app/Options.h"
#include "app/Seeding.h"
#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/NumbersAutoplayer.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace app {
namespace {

std::mt19937_64& Generator() {
    // Function-local, so it exists whenever the registration below or a player first asks for it,
    // and it outlives the players that hold its address.
    static std::mt19937_64 generator;
    return generator;
}

const SeedRegistration autoplayGenerator("autoplay", [](std::uint64_t seed) { Generator().seed(seed); });

template <typename Player>
Player& Start(engine::GameObject& object, const Options& options, bool quitAtEnd, std::ostream& out) {
    auto& player = object.AddComponent<Player>();
    // Clamped because the share is used as a probability: 1.5 becomes 1, -0.2 becomes 0.
    player.mistakes = std::clamp(options.mistakes, 0.0, 1.0);
    player.quitAtEnd = quitAtEnd;
    player.games = options.games;
    player.out = &out;
    player.random = &Generator();
    return player;
}

}  // namespace

bool AutoplayByDefault(const Options& options) {
    // Only the presence of a variable counts; one set to an empty string still means a display.
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    return (options.build == "letters" || options.build == "numbers") && options.script.empty() && options.tour.empty() &&
           !options.frames && (options.headless || !display);
}

AutoplayRun& StartAutoplay(engine::Engine& engine, const Options& options, bool quitAtEnd, std::ostream& out) {
    auto& object = engine.CreateObject("Autoplay");
    engine.DontDestroyOnLoad(&object);
    if (options.build == "numbers") return Start<NumbersAutoplayer>(object, options, quitAtEnd, out);
    return Start<Autoplayer>(object, options, quitAtEnd, out);
}

}  // namespace app
