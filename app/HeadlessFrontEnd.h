#pragma once
// Steps the engine at a fixed frame time as fast as the machine allows; nothing is drawn.

#include "app/FrontEnd.h"

namespace engine {
class Engine;
}

namespace app {

class HeadlessFrontEnd : public FrontEnd {
public:
    explicit HeadlessFrontEnd(engine::Engine& engine, double frameTime = 1.0 / 60.0)
        : engine_(engine), frameTime_(frameTime) {}

    bool Frame() override;
    bool headless() const override { return true; }

private:
    engine::Engine& engine_;
    double frameTime_;
};

}  // namespace app
