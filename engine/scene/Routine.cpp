/*
 * Links suspended coroutines to the engine: each wait stores its kind and starting frame in the
 * promise, where the engine's passes read them.
 */
#include "engine/scene/Routine.h"

#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace engine {

// The exception is logged and goes no further; the coroutine then reaches its final suspend and
// counts as finished.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Write(LogKind::Exception, fmt::format("Routine stopped by an exception: {}", e.what()));
    } catch (...) {
        Log::Write(LogKind::Exception, "Routine stopped by an exception");
    }
}

bool Routine::Awaiter::await_suspend(Handle waiting) {
    auto& engine = detail::EngineOf(waiting);
    // The inner routine runs to its first wait inside this call. If it has ended by then, or was
    // refused, returning false lets the waiting one continue in the same frame.
    started = engine.StartRoutine(*waiting.promise().owner, std::move(routine)).value;
    if (!engine.IsRunning(RoutineId{started})) return false;  // finished without waiting
    detail::BeginWait(waiting, WaitKind::Routine);
    waiting.promise().awaited = started;
    return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    detail::BeginWait(h, WaitKind::Seconds);
    h.promise().resumeAt = detail::EngineOf(h).time() + seconds;
}

namespace detail {

Engine& EngineOf(Routine::Handle handle) { return handle.promise().owner->engine(); }

void BeginWait(Routine::Handle handle, WaitKind kind) {
    auto& p = handle.promise();
    p.wait = kind;
    p.waitFrame = EngineOf(handle).frameCount_;
}

}  // namespace detail
}  // namespace engine
