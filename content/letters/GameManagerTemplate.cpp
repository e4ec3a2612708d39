// The letters round driver's template "GameManager": the driver with its sound service, its
// fireworks effect and the letter, word-picture and gift atlases.

#include "content/Registry.h"
#include "content/core/Fireworks.h"
#include "content/letters/GiftAtlas.h"
#include "content/letters/tasks/TaskSprites.h"
#include "core/AudioManager.h"
#include "letters/GameManager.h"

namespace {

engine::GameObject& BuildGameManager(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = engine.CreateObject("GameManager", parent);
    root.AddComponent<core::AudioManager>();
    auto& driver = root.AddComponent<letters::GameManager>();
    driver.alphabetsSpriteAtlas = &content::RegisterAlphabetAtlas(engine);
    driver.wordPicturesSpriteAtlas = &content::RegisterWordPicturesAtlas(engine);
    driver.giftSpriteAtlas = &content::RegisterGiftAtlas(engine);
    driver.fireworksTemplate = content::BuildFireworks;
    return root;
}

const content::TemplateRegistration registration("GameManager", BuildGameManager);

}  // namespace
