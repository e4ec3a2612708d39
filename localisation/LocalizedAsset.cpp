/*
 * Replaces an image's sprite with the one the current language has for that sprite's name. The
 * instance method settles the target and hands it to the static one, which checks the type, looks
 * up the sprite and swaps it. Where the lookup finds nothing, the layout's picture stays.
 */
#include "localisation/LocalizedAsset.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "localisation/LocalizedSprite.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace localisation {
namespace {

std::string TypeName(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangled name is allocated with malloc, so the pointer must release it with free, not
    // delete. If demangling fails, the raw type name is returned instead.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

}  // namespace

void LocalizedAsset::LocalizeAsset() {
    if (!localizeTarget) localizeTarget = GetComponent<engine::Image>();
    LocalizeAsset(localizeTarget.get());
}

void LocalizedAsset::LocalizeAsset(engine::Component* target) {
    if (!target) {
        engine::LogError("LocalizedAsset target is null");
        return;
    }
    auto* image = dynamic_cast<engine::Image*>(target);
    if (!image) {
        engine::LogError("Could not localize this object type: " + TypeName(*target));
        return;
    }
    if (!image->sprite) return;
    // The key is the name of the sprite shown now, so a second call looks up the replacement's
    // name, not the original one.
    if (const auto* sprite = FindLocalizedSprite(target->engine(), image->sprite->name)) image->sprite = sprite;
}

}  // namespace localisation
