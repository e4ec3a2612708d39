/*
 * Turns a picture's name into a sprite from one of three atlases: interface pictures, station
 * platforms and animals. A getter first registers its atlas with the complete name list and then
 * looks the name up, so callers need no setup step and may ask in any order. The lists are
 * function-local statics, built on the first call, while the registration is repeated on each
 * call.
 */
#include "content/numbers/NumbersSprites.h"

#include "core/Enums.h"
#include "engine/io/Resources.h"

#include <string>
#include <vector>

namespace content {
namespace {

// What a placeholder reads: the platform's look, the animal and its pose.
std::string Caption(const std::string& name) {
    if (name == "Platform0") return "Station (red)";
    if (name == "Platform1") return "Station (blue)";
    if (name == "Platform2") return "Station (green)";
    if (name == "Platform3") return "Goal station";
    // Cuts the name at the suffix: "Bear_sit" becomes "Bear (sitting)".
    if (const auto sit = name.find("_sit"); sit != std::string::npos) return name.substr(0, sit) + " (sitting)";
    // An empty caption, as for "Star" or "Bear", leaves the placeholder to show the sprite's name.
    return {};
}

}  // namespace

const engine::Sprite* NumbersUiSprite(engine::Engine& engine, std::string_view name) {
    static const std::vector<std::string> names{"Star", "Play", "Replay", "IntroBoard"};
    return engine.resources().RegisterAtlas(kNumbersUiAtlas, names, {256, 256}, Caption).GetSprite(name);
}

const engine::Sprite* StationSprite(engine::Engine& engine, std::string_view name) {
    static const std::vector<std::string> names{"Platform0", "Platform1", "Platform2", "Platform3"};
    return engine.resources().RegisterAtlas(kStationAtlas, names, {1200, 520}, Caption).GetSprite(name);
}

const engine::Sprite* AnimalSprite(engine::Engine& engine, std::string_view name) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto animal : quarn::enums::Values<quarn::enums::AnimalType>()) {
            if (animal == quarn::enums::AnimalType::None) continue;
            all.push_back(quarn::enums::ToString(animal));
            // The suffix has to match the one Caption searches for and the one the station's
            // layout appends for the seated picture.
            all.push_back(quarn::enums::ToString(animal) + "_sit");
        }
        return all;
    }();
    return engine.resources().RegisterAtlas(kAnimalAtlas, names, {200, 200}, Caption).GetSprite(name);
}

}  // namespace content
