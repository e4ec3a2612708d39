/*
 * Lookups shared by the tasks for sounds, pictures, texts and asset names. Clips and sprites are
 * reached through the current driver on each call and nothing is cached here. A missing link in
 * that chain gives nullptr, so callers need not test the driver but must expect an empty result.
 */
#include "letters/tasks/TaskAssets.h"

#include "core/AudioManager.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8Text.h"
#include "engine/ui/SpriteAtlas.h"
#include "letters/GameManager.h"
#include "letters/tasks/Converters.h"

namespace letters::assets {

GameManager* Driver() { return GameManager::Instance(); }

bool PhonicMode() {
    auto* driver = Driver();
    return driver && driver->phonicMode();
}

const engine::AudioClip* Voice(std::string_view clipName) {
    auto* driver = Driver();
    auto* audio = driver ? driver->audioManager() : nullptr;
    return audio ? audio->GetLanguageDependantAudioClip(clipName) : nullptr;
}

const engine::AudioClip* Sfx(std::string_view sfxName) {
    auto* driver = Driver();
    auto* audio = driver ? driver->audioManager() : nullptr;
    return audio ? audio->GetSFX(sfxName) : nullptr;
}

const engine::Sprite* LetterSprite(std::string_view spriteName) {
    auto* driver = Driver();
    return driver && driver->alphabetsSpriteAtlas ? driver->alphabetsSpriteAtlas->GetSprite(spriteName) : nullptr;
}

const engine::Sprite* WordPicture(std::string_view spriteName) {
    auto* driver = Driver();
    return driver && driver->wordPicturesSpriteAtlas ? driver->wordPicturesSpriteAtlas->GetSprite(spriteName)
                                                     : nullptr;
}

// Goes through the engine, not the driver. With no engine the key itself comes back, so
// "B_WORD_TEXT" still begins with the card's letter and an underscore.
std::string Text(std::string_view key) {
    auto* engine = engine::Engine::Current();
    return engine ? engine->localization().Get(key, "Letterloop") : std::string(key);
}

// The sprite's case depends on the language: "b" stays "b" in Russian and becomes "B" otherwise.
std::string LetterSpriteName(std::string_view filename) {
    return Converters::CurrentLanguageIsRussian() ? engine::utf8::ToLower(filename) : engine::utf8::ToUpper(filename);
}

// Leaves the case alone: "b" gives "ph_b" in phonic mode and "b" without it.
std::string LetterClipName(std::string_view filename, bool phonicMode) {
    return phonicMode ? "ph_" + std::string(filename) : std::string(filename);
}

}  // namespace letters::assets
