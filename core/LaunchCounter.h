#pragma once
// The launch counter "openTimes" of the preferences store, raised once per launch however many
// components count it (the launch settings and the splash both do). The launch is remembered by
// an object that survives every screen change of this run.
//
//   const int before = core::LaunchCounter::CountLaunch(engine);   // the value before this launch

#include "engine/scene/Component.h"

namespace engine {
class Engine;
}

namespace core {

class LaunchCounter : public engine::Component {
public:
    static constexpr const char* kKey = "openTimes";

    // Raises the stored counter by one on the first call of a launch (and saves the store);
    // every call gives the value the counter had before this launch.
    static int CountLaunch(engine::Engine& engine);

    int before() const { return before_; }

private:
    int before_ = 0;
};

}  // namespace core
