/*
 * Registers the two clients with the engine as one frame deliverer and hands each frame on to
 * both.
 */
#include "services/clients/OnlineClients.h"

#include "engine/scene/Engine.h"

namespace services {

OnlineClients::OnlineClients(engine::Engine& engine)
    : engine_(engine), firebase_(engine.web(), engine.settings()), appEvents_(engine.web(), engine.settings()) {
    engine_.AddDeliverer(*this);
}

// Runs before the members are destroyed, so the engine lets go while both clients still exist.
OnlineClients::~OnlineClients() { engine_.RemoveDeliverer(*this); }

OnlineClients* OnlineClients::Of(engine::Engine& engine) { return engine.FindDeliverer<OnlineClients>(); }

void OnlineClients::Deliver() {
    firebase_.Deliver();
    appEvents_.Deliver();
}

}  // namespace services
