/*
 * Looks up the pictures of the parents' area by name in a single atlas.
 */
#include "content/parents/ParentsSprites.h"

#include "engine/io/Resources.h"

#include <string>
#include <vector>

namespace content {

const engine::Sprite* ParentsSprite(engine::Engine& engine, std::string_view name) {
    // Built once, on the first call, while the registration below runs on each call, so no caller
    // has to register the atlas beforehand.
    static const std::vector<std::string> names{"Parents",        "Back",           "Ring",           "RingTrack",
                                                "ParentsSign_EN", "ParentsSign_FI", "ParentsSign_RU", "ParentsSign_JA",
                                                "Flag_EN",        "Flag_FI",        "Flag_RU",        "Flag_JA",
                                                "Progress",       "MoreGames"};
    const auto& atlas = engine.resources().RegisterAtlas(kParentsAtlas, names, {256, 256});
    return atlas.GetSprite(name);
}

}  // namespace content
