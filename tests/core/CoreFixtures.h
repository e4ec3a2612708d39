#pragma once
// Fixtures of the core tests: tiny real WAV clips in a temporary content folder, and a round
// driver that hands the shared scene components a sound service, a train and a task distance.

#include "core/AudioManager.h"
#include "core/RoundDriver.h"
#include "core/TobbuTrainHolder.h"
#include "engine/io/Resources.h"
#include "tests/support/TestWorld.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace core_tests {

// A mono 16-bit silent clip of the given length.
inline void WriteWav(const std::filesystem::path& file, double seconds, int sampleRate = 8000) {
    std::filesystem::create_directories(file.parent_path());
    const auto frames = static_cast<std::uint32_t>(seconds * sampleRate);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::string silence(dataBytes, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

// It plays no round: only the scene components' view of a driver is given.
class TestDriver : public core::RoundDriver {
public:
    TestDriver() : RoundDriver({"TestDriver", "Letterloop", "test", 1, 0}) {}

    engine::Ref<core::AudioManager> audio;
    engine::Ref<core::TobbuTrainHolder> train;
    float distance = 1920;

    core::AudioManager* audioManager() override { return audio.get(); }
    core::TobbuTrainHolder* trainHolder() override { return train.get(); }
    float taskDistance() const override { return distance; }
    void Awake() override { MakeCurrent(); }

protected:
    bool ClaimInstance() override { return true; }
    void AppendRoundTasks() override {}
    void PrepareNextRound() override {}
};

// An engine on a content folder of its own, where a test writes the clips it needs.
class ClipWorld {
public:
    explicit ClipWorld(std::string language = "EN") {
        engine::EngineConfig config;
        config.contentRoot = content_.path();
        config.language = std::move(language);
        world_.emplace(config);
    }
    void Clip(const std::string& path, double seconds) { WriteWav(content_ / (path + ".wav"), seconds); }
    testing_support::TestWorld& world() { return *world_; }
    engine::Engine* operator->() { return &world_->engine(); }

private:
    testing_support::TempDir content_;
    std::optional<testing_support::TestWorld> world_;
};

}  // namespace core_tests
