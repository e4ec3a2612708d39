/*
 * Names the sprites of the two shared atlases and registers them on request.
 */
#include "content/core/SceneSprites.h"

#include "engine/io/Resources.h"

namespace content {

const engine::SpriteAtlas& RegisterSceneAtlas(engine::Engine& engine) {
    // All the scene's pictures share one natural size, so layouts give their objects sizes of
    // their own, as the landscape's tiles do.
    return engine.resources().RegisterAtlas(
        kSceneAtlas, {"Train", "TrainCab", "Wagon", "Chimney", "Smoke", "Tobbu", "Track", "Sky", "Hills", "Meadow"}, {256, 256});
}

const engine::SpriteAtlas& RegisterParticleAtlas(engine::Engine& engine) {
    return engine.resources().RegisterAtlas(kParticleAtlas,
                                            {"Spark1", "Spark2", "Spark3", "Spark4", "Spark5", "Spark6", "Spark7"},
                                            {28, 28});
}

// Registers on each call, so callers need no setup step first.
const engine::Sprite* SceneSprite(engine::Engine& engine, std::string_view name) {
    return RegisterSceneAtlas(engine).GetSprite(name);
}

}  // namespace content
