/*
 * Packages are turned into launch intents and intents into running apps, once with real child
 * processes and once with sets in memory. In the process form, StartActivity adds each child it
 * spawns to children_, and the calls that start or count children first drop the ended ones
 * through ReapEnded, so no signal handler is needed. The in-memory form checks its installed set
 * on lookup and again on start.
 */
#include "engine/platform/AppBridge.h"

#include "engine/io/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {

// Collects only children that have ended; those still running are neither stopped nor waited for.
ProcessAppBridge::~ProcessAppBridge() { ReapEnded(); }

void ProcessAppBridge::Register(std::string packageName, std::vector<std::string> arguments) {
    programs_[std::move(packageName)] = std::move(arguments);
}

std::optional<LaunchIntent> ProcessAppBridge::GetLaunchIntentForPackage(std::string_view packageName) {
    const auto found = programs_.find(packageName);
    if (found == programs_.end() || found->second.empty()) return std::nullopt;
    // Checked on each lookup, so a program removed after Register gives no intent.
    if (access(found->second.front().c_str(), X_OK) != 0) return std::nullopt;
    return LaunchIntent{std::string(packageName), found->second};
}

bool ProcessAppBridge::StartActivity(const LaunchIntent& intent) {
    ReapEnded();
    if (intent.arguments.empty()) {
        LogError("App bridge: the intent for {} names no program", intent.packageName);
        return false;
    }
    std::vector<char*> argv;
    // The pointers lead into the intent's own strings, which outlive the spawn call. The null
    // added below marks the end of the list.
    for (const auto& argument : intent.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv.front(), nullptr, nullptr, argv.data(), environ);
    if (failure != 0) {
        LogError("App bridge: {} did not start: {}", intent.packageName, std::strerror(failure));
        return false;
    }
    children_.push_back({child, intent.packageName});
    LogMessage("App bridge: started {} (process {})", intent.packageName, child);
    return true;
}

bool ProcessAppBridge::IsRunning(std::string_view packageName) {
    ReapEnded();
    return std::any_of(children_.begin(), children_.end(), [&](const Child& child) { return child.packageName == packageName; });
}

std::size_t ProcessAppBridge::runningChildren() {
    ReapEnded();
    return children_.size();
}

void ProcessAppBridge::ReapEnded() {
    std::erase_if(children_, [](const Child& child) {
        int status = 0;
        const pid_t result = waitpid(child.process, &status, WNOHANG);
        // waitpid gives 0 while the child runs, so it stays listed. Its id means it has ended and
        // is now reaped; ECHILD means there is no such child left to wait for.
        return result == child.process || (result < 0 && errno == ECHILD);
    });
}

void StandInAppBridge::Remove(std::string_view packageName) {
    if (const auto found = installed_.find(packageName); found != installed_.end()) installed_.erase(found);
}

std::optional<LaunchIntent> StandInAppBridge::GetLaunchIntentForPackage(std::string_view packageName) {
    if (failLookups || !installed_.contains(packageName)) return std::nullopt;
    return LaunchIntent{std::string(packageName), {std::string(packageName)}};
}

bool StandInAppBridge::StartActivity(const LaunchIntent& intent) {
    if (failStarts || !installed_.contains(intent.packageName)) {
        LogError("App bridge: {} did not start", intent.packageName);
        return false;
    }
    // Each start is recorded here, repeats included, while running_ holds a package once.
    started_.push_back(intent.packageName);
    running_.insert(intent.packageName);
    return true;
}

void StandInAppBridge::End(std::string_view packageName) {
    if (const auto found = running_.find(packageName); found != running_.end()) running_.erase(found);
}

}  // namespace engine
