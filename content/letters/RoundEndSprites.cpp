/*
 * Finds a shop or round-end picture by name, handing the atlas registration the same fixed list on
 * each call.
 */
#include "content/letters/RoundEndSprites.h"

#include "engine/io/Resources.h"

#include <string>
#include <vector>

namespace content {

const engine::Sprite* RoundEndSprite(engine::Engine& engine, std::string_view name) {
    // "Continue" and "Coin" are also names in LetterloopUI; the atlas name keeps the two sets
    // apart.
    static const std::vector<std::string> names{"ShopFront", "ShopWindow", "ExampleHand", "Medal",  "Trophy",
                                                "Giraffe",   "Continue",   "Replay",      "Coin",   "Clock"};
    const auto& atlas = engine.resources().RegisterAtlas(kRoundEndAtlas, names, {256, 256});
    return atlas.GetSprite(name);
}

}  // namespace content
