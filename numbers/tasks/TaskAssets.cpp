/*
 * Looks up the tasks' sounds, pictures and texts through the game manager and the engine, and
 * sends their results. Each call fetches the current instance anew and keeps nothing. Clips and
 * pictures come back as null when their service is absent, so callers must allow for that.
 */
#include "numbers/tasks/TaskAssets.h"

#include "core/AudioManager.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/ui/SpriteAtlas.h"
#include "numbers/NumberloopGameManager.h"

namespace numbers::assets {
namespace {

core::AudioManager* Audio() {
    auto* driver = NumberloopGameManager::Instance();
    return driver ? driver->audioManager() : nullptr;
}

}  // namespace

const engine::AudioClip* Voice(std::string_view clipName) {
    auto* audio = Audio();
    return audio ? audio->GetLanguageDependantAudioClip(clipName) : nullptr;
}

const engine::AudioClip* Sfx(std::string_view sfxName) {
    auto* audio = Audio();
    return audio ? audio->GetSFX(sfxName) : nullptr;
}

const engine::Sprite* TaskSprite(std::string_view spriteName) {
    auto* driver = NumberloopGameManager::Instance();
    const auto* atlas = driver ? driver->taskObjectAtlas : nullptr;
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

std::string Text(std::string_view key) {
    auto* engine = engine::Engine::Current();
    // Without an engine the key itself is returned, so a label still gets some text.
    return engine ? engine->localization().Get(key, "Numberloop") : std::string(key);
}

void PostFinished(std::string_view category, bool success) {
    // Without a driver the event is dropped silently.
    if (auto* driver = NumberloopGameManager::Instance())
        driver->PostData(std::string(category), "Finished", success ? "success" : "failure", 0, 0);
}

}  // namespace numbers::assets
