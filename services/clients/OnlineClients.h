#pragma once
// The product's online clients for one engine: the analytics, remote-configuration and
// messaging client and the app-events client. Whoever runs the engine owns one beside it (the
// app, a test world), made after the engine and gone before it; while it lives it is the
// engine's deliverer, so the clients' requests and results reach the main thread as each frame
// begins. The handlers find it through the engine (Of).

#include "engine/scene/FrameDeliverer.h"
#include "services/clients/AppEventsClient.h"
#include "services/clients/FirebaseClient.h"

namespace engine {
class Engine;
}  // namespace engine

namespace services {

class OnlineClients final : public engine::FrameDeliverer {
public:
    explicit OnlineClients(engine::Engine& engine);
    ~OnlineClients() override;  // leaves the frame, then joins the dependency checks
    OnlineClients(const OnlineClients&) = delete;
    OnlineClients& operator=(const OnlineClients&) = delete;

    // The clients of that engine, or null when nothing owns them in this run.
    static OnlineClients* Of(engine::Engine& engine);

    FirebaseClient& firebase() { return firebase_; }
    AppEventsClient& appEvents() { return appEvents_; }

    void Deliver() override;

private:
    engine::Engine& engine_;
    FirebaseClient firebase_;
    AppEventsClient appEvents_;
};

}  // namespace services
