/*
 * Finds a picture of the letters screens by name, registering its atlas within the same call, so
 * screen builders need no setup step of their own.
 */
#include "content/letters/LettersUiSprites.h"

#include "engine/io/Resources.h"

#include <string>
#include <vector>

namespace content {

const engine::Sprite* LettersUiSprite(engine::Engine& engine, std::string_view name) {
    // Built on the first call and reused; a new picture's name must be added here to be
    // registered.
    static const std::vector<std::string> names{"Coin",     "Repeat", "Pause",       "Paused",  "Continue",
                                                "Home",     "MusicOn", "MusicOff",   "WrongAnswer", "Title",
                                                "Easy",     "Medium", "Hard"};
    const auto& atlas = engine.resources().RegisterAtlas(kLettersUiAtlas, names, {256, 256});
    return atlas.GetSprite(name);
}

}  // namespace content
