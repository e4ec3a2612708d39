/*
 * Drives the engine without a window, letting pending network work settle before each fixed step
 * so that results do not depend on timing.
 */
#include "app/HeadlessFrontEnd.h"

#include "engine/io/Log.h"
#include "engine/net/Network.h"
#include "engine/net/Web.h"
#include "engine/scene/Engine.h"
#include "services/clients/OnlineClients.h"

namespace app {

bool HeadlessFrontEnd::Frame() {
    if (engine_.quitting()) return false;
    // The analytics client's check first: its end may ask for requests, which the frame sends.
    if (auto* clients = services::OnlineClients::Of(engine_)) clients->firebase().JoinChecks();
    // Both waits share one deadline: if the web takes 45 seconds, the network has 15 left. If the
    // web wait fails, the network wait is skipped.
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    const bool settled = engine_.web().WaitUntilIdle(deadline) && engine_.network().WaitUntilIdle(deadline);
    if (!settled && !warned_) {
        warned_ = true;
        engine::LogWarning("Headless: the network still works after {} seconds; the frames go on without waiting",
                           kLongestWait.count());
    }
    engine_.Step(frameTime_);
    return !engine_.quitting();
}

}  // namespace app
