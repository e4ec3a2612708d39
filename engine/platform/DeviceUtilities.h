#pragma once
// The device's utility classes, looked up by their fully qualified class name the way an app
// reaches a library of the device's runtime: the class's static "instance" gives its singleton,
// and the singleton's "setContext" is handed the activity the app runs in.
//
//   auto utilities = engine.utilityClasses().Instance(className);   // none when no class has the name
//   if (utilities) utilities->setContext(engine.currentActivity());
//
// The engine registers the desktop's own class (DesktopUtilities, under kDesktopUtilitiesClass),
// one singleton per run; a test may register a class of its own.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The activity the app runs in: which app it is and where it keeps its data.
struct ActivityContext {
    std::string packageName;
    std::filesystem::path dataDir;
    bool operator==(const ActivityContext&) const = default;
};

// An object of a utility class.
class DeviceUtilities {
public:
    virtual ~DeviceUtilities() = default;
    virtual void setContext(const ActivityContext& context) = 0;
};

inline constexpr std::string_view kDesktopUtilitiesClass = "org.learnapp.utilities.DesktopUtilities";

// The desktop's utilities: they keep the context they are given, which is all the desktop
// needs of them.
class DesktopUtilities : public DeviceUtilities {
public:
    void setContext(const ActivityContext& context) override;
    // The context last given; none before the first.
    const std::optional<ActivityContext>& context() const { return context_; }

private:
    std::optional<ActivityContext> context_;
};

class UtilityClasses {
public:
    // The class's static "instance": the singleton it hands out.
    using InstanceMethod = std::function<std::shared_ptr<DeviceUtilities>()>;
    void Register(std::string className, InstanceMethod instance);
    // The singleton of the class of that name; none when the device has no such class.
    std::shared_ptr<DeviceUtilities> Instance(std::string_view className) const;

private:
    std::map<std::string, InstanceMethod, std::less<>> classes_;
};

}  // namespace engine
