#pragma once
// The maker's device utilities on the launcher screen: when created, the component looks up the
// utilities class by its fully qualified name (the setting "androidUtilitiesClass"), keeps the
// class's singleton and gives it the activity the app runs in now. A name the device has no
// class for, or none at all, logs one line and leaves the rest of the screen as it is.

#include "engine/platform/DeviceUtilities.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class Settings;
}

namespace parents {

class androidUtilities : public engine::Component {
public:
    // The utilities class's fully qualified name (screen configuration).
    std::string _className;

    void Awake() override;
    // The singleton kept; none when the class was not found.
    engine::DeviceUtilities* utilities() const { return _utilities.get(); }

private:
    std::shared_ptr<engine::DeviceUtilities> _utilities;
};

// The setting "androidUtilitiesClass"; the desktop's own class when it is not set.
std::string UtilitiesClassName(const engine::Settings& settings);

}  // namespace parents
