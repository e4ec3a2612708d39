#pragma once
// What the frame hands to the main thread before anything else: results that worker threads or
// servers left since the last frame. The engine steps its deliverers in the order they were
// added (its own web and network first) as each frame begins. Whoever owns one adds it to the
// engine and removes it before it goes (Engine::AddDeliverer, RemoveDeliverer).

namespace engine {

class FrameDeliverer {
public:
    virtual ~FrameDeliverer() = default;
    // Runs the callbacks of what finished so far, on the main thread.
    virtual void Deliver() = 0;
};

}  // namespace engine
