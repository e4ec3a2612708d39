/*
 * Counts a launch once: the first call leaves a lasting object with the old value, and later calls
 * answer from it without touching the store.
 */
#include "core/LaunchCounter.h"

#include "engine/io/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace core {

int LaunchCounter::CountLaunch(engine::Engine& engine) {
    if (const auto* counted = engine.FindObjectOfType<LaunchCounter>(true)) return counted->before_;
    auto& object = engine.CreateObject("LaunchCounter");
    engine.DontDestroyOnLoad(&object);
    auto& counter = object.AddComponent<LaunchCounter>();
    auto& preferences = engine.preferences();
    // A store without the key gives 0, and 1 is then written.
    counter.before_ = preferences.GetInt(kKey, 0);
    preferences.SetInt(kKey, counter.before_ + 1);
    preferences.Save();
    return counter.before_;
}

}  // namespace core
