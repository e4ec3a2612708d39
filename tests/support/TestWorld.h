#pragma once
// An engine with the headless front end's settings: a temporary data folder, the built content
// and a fixed seed, and the online clients beside it, as the app has them. Tests step it frame
// by frame or by seconds of engine time.

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "services/clients/OnlineClients.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

// Built content folder: the one CTest hands over, else this build's own, so a test program run
// by hand finds it too. Said once when there is none, since every clip and picture is then missing.
inline std::filesystem::path ContentRoot() {
    static const std::filesystem::path root = [] {
        const char* given = std::getenv("LEARNAPP_CONTENT");
        std::filesystem::path path = given ? given : LEARNAPP_BUILT_CONTENT;
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            engine::LogError("Tests: no built content at '{}' (set LEARNAPP_CONTENT or build the content)", path.string());
            return std::filesystem::path();
        }
        return path;
    }();
    return root;
}

// Every log line written while it lives. Lines may come from any thread (a worker that logs
// while the test reads), so the record is read through copies.
class LogCapture {
public:
    LogCapture()
        : subscription_(engine::Log::Listen([this](engine::LogKind, std::string_view text) {
              std::lock_guard lock(mutex_);
              lines_.emplace_back(text);
          })) {}
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    std::size_t Count(std::string_view text) const {
        std::lock_guard lock(mutex_);
        std::size_t n = 0;
        for (const auto& line : lines_)
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::Log::Subscription subscription_;
};

class TestWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit TestWorld(engine::EngineConfig config = {}) {
        if (config.contentRoot.empty()) config.contentRoot = ContentRoot();
        if (config.dataDir.empty()) config.dataDir = data_.path();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        clients_ = std::make_unique<services::OnlineClients>(*engine_);
    }
    ~TestWorld() { clients_.reset(); }

    engine::Engine& engine() { return *engine_; }
    services::OnlineClients& clients() { return *clients_; }
    engine::Engine* operator->() { return engine_.get(); }
    const std::filesystem::path& dataDir() const { return engine_->config().dataDir; }

    void Frame() { engine_->Step(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(double seconds) { engine_->Advance(seconds, kFrame); }

    // Ends this engine and starts a new one on the same data folder, as a restart of the app.
    void Restart() {
        auto config = engine_->config();
        clients_.reset();
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        clients_ = std::make_unique<services::OnlineClients>(*engine_);
    }

private:
    TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<services::OnlineClients> clients_;  // goes before the engine
};

}  // namespace testing_support
