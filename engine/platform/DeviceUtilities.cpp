/*
 * Class names map to functions that hand out an object, which then keeps the context it is given.
 */
#include "engine/platform/DeviceUtilities.h"

#include "engine/io/Log.h"

namespace engine {

void DesktopUtilities::setContext(const ActivityContext& context) {
    context_ = context;
    LogMessage("Device utilities: the context is {} ({})", context.packageName, context.dataDir.string());
}

void UtilityClasses::Register(std::string className, InstanceMethod instance) {
    classes_[std::move(className)] = std::move(instance);
}

std::shared_ptr<DeviceUtilities> UtilityClasses::Instance(std::string_view className) const {
    const auto found = classes_.find(className);
    // An empty function counts as no class, since calling one would throw std::bad_function_call.
    if (found == classes_.end() || !found->second) return nullptr;
    return found->second();
}

}  // namespace engine
