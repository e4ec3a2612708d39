#pragma once
// Steps the engine at a fixed frame time as fast as the machine allows; nothing is drawn.
// Before each frame it waits for the platform's work that the frame would read (awaited web
// answers, look-ups and echoes, the analytics client's start-up check), each bounded by its own
// time-out and all of it by kLongestWait: results then arrive at the same frame however busy
// the machine is, and a headless run's outcome does not depend on its load.

#include "app/FrontEnd.h"

#include <chrono>

namespace engine {
class Engine;
}

namespace app {

class HeadlessFrontEnd : public FrontEnd {
public:
    static constexpr std::chrono::seconds kLongestWait{60};

    explicit HeadlessFrontEnd(engine::Engine& engine, double frameTime = 1.0 / 60.0)
        : engine_(engine), frameTime_(frameTime) {}

    bool Frame() override;
    bool headless() const override { return true; }

private:
    engine::Engine& engine_;
    double frameTime_;
    bool warned_ = false;
};

}  // namespace app
