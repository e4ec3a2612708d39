/*
 * Builds the gift atlas's sprite list from the GiftType enum itself, so a value added there gets
 * its sprite name without a change here.
 */
#include "content/letters/GiftAtlas.h"

#include "core/Enums.h"
#include "engine/io/Resources.h"

#include <string>
#include <vector>

namespace content {

const engine::SpriteAtlas& RegisterGiftAtlas(engine::Engine& engine) {
    using quarn::enums::GiftType;
    std::vector<std::string> names;
    // None is skipped and gets no sprite.
    for (const auto gift : quarn::enums::Values<GiftType>())
        if (gift != GiftType::None) names.push_back(quarn::enums::ToString(gift));
    return engine.resources().RegisterAtlas(kGiftAtlas, names, {200, 200});
}

}  // namespace content
