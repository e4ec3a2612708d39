#pragma once
// A test world for the online services: settings pointing at a loopback server, and frames
// stepped with real pauses until the answers are in.

#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

inline engine::EngineConfig ConfigWith(std::vector<std::pair<std::string, std::string>> settings) {
    engine::EngineConfig config;
    for (auto& [key, value] : settings) config.settings.Set(key, value);
    return config;
}

// Steps frames for about `milliseconds` of real time, so answers in flight can arrive.
inline void StepFor(TestWorld& world, int milliseconds) {
    StepUntil([&] { world.Frame(); }, [] { return false; }, std::chrono::milliseconds(milliseconds));
}

}  // namespace testing_support
