#pragma once
// The bridge to the apps of this device: the package manager's launch intent for a package and
// starting the app an intent names. Two forms:
//   ProcessAppBridge   the desktop: a package is installed when a program of this machine is
//                      registered for it and can be run; starting it spawns that program as a
//                      child process with its argument vector (never through a shell); it runs
//                      until that process ends
//   StandInAppBridge   tests: a set of installed packages the test changes while the app runs;
//                      starts are recorded, and can be made to fail; a started app runs until
//                      the test ends it
// As on a device, an app runs once: starting one that runs already starts nothing new (the
// caller asks IsRunning first and brings nothing up twice).
// The engine holds one (Engine::appBridge()); a desktop bridge with nothing installed until the
// front end registers what it can start.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <map>
#include <vector>

#include <sys/types.h>

namespace engine {

struct LaunchIntent {
    std::string packageName;
    std::vector<std::string> arguments;  // the program first
};

class AppBridge {
public:
    virtual ~AppBridge() = default;
    // The intent that starts the package, or none when this device cannot start it.
    virtual std::optional<LaunchIntent> GetLaunchIntentForPackage(std::string_view packageName) = 0;
    // Starts the intent's app. False (with one log line) when it did not start.
    virtual bool StartActivity(const LaunchIntent& intent) = 0;
    // Whether the package's app, started through this bridge, still runs.
    virtual bool IsRunning(std::string_view packageName) = 0;
};

class ProcessAppBridge : public AppBridge {
public:
    ProcessAppBridge() = default;
    ~ProcessAppBridge() override;
    ProcessAppBridge(const ProcessAppBridge&) = delete;
    ProcessAppBridge& operator=(const ProcessAppBridge&) = delete;

    // The program (arguments[0], a path) and arguments that start the package.
    void Register(std::string packageName, std::vector<std::string> arguments);
    std::optional<LaunchIntent> GetLaunchIntentForPackage(std::string_view packageName) override;
    bool StartActivity(const LaunchIntent& intent) override;
    bool IsRunning(std::string_view packageName) override;
    // Children started so far that have not ended yet.
    std::size_t runningChildren();

private:
    struct Child {
        pid_t process;
        std::string packageName;
    };
    void ReapEnded();
    std::map<std::string, std::vector<std::string>, std::less<>> programs_;
    std::vector<Child> children_;
};

class StandInAppBridge : public AppBridge {
public:
    void Install(std::string packageName) { installed_.insert(std::move(packageName)); }
    void Remove(std::string_view packageName);
    // While set, asking for an intent fails the way a broken package manager would: none.
    bool failLookups = false;
    // While set, StartActivity reports that the app did not start.
    bool failStarts = false;
    std::optional<LaunchIntent> GetLaunchIntentForPackage(std::string_view packageName) override;
    bool StartActivity(const LaunchIntent& intent) override;
    bool IsRunning(std::string_view packageName) override { return running_.contains(packageName); }
    // The app of the package ends (the child closed it).
    void End(std::string_view packageName);
    const std::vector<std::string>& started() const { return started_; }

private:
    std::set<std::string, std::less<>> installed_;
    std::set<std::string, std::less<>> running_;
    std::vector<std::string> started_;
};

}  // namespace engine
