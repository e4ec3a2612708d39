// The engine's routines: started by their component, resumed in the frame's routine passes and
// swept once finished or stopped.

#include "engine/scene/Engine.h"

#include "engine/io/Log.h"

#include <algorithm>

namespace engine {

// Takes the coroutine over from the Routine and runs it up to its first wait before returning, so
// the returned id may belong to a routine that has already finished. An empty routine or an
// inactive owner gives the empty id.
RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    if (owner.destroyed_ || !owner.gameObject_->activeInHierarchy_) {
        LogWarning("Routine not started: {} is inactive", owner.gameObject_->name());
        // Release() gave up ownership, so the coroutine frame would leak if it were not destroyed
        // here.
        handle.destroy();
        return {};
    }
    auto& p = handle.promise();
    p.owner = &owner;
    p.id = nextRoutineId_++;
    ++owner.routineCount_;
    // Listed before the first resume, so the routine's own code can already find or stop it by id.
    routines_.push_back(handle);
    Resume(handle);
    return RoutineId{p.id};
}

void Engine::Resume(Routine::Handle handle) {
    auto& p = handle.promise();
    // Resumes nest when a routine starts another one; the outer handle is put back afterwards.
    const auto previous = running_;
    running_ = handle;
    p.running = true;
    p.wait = WaitKind::None;
    handle.resume();
    p.running = false;
    running_ = previous;
}

void Engine::StopRoutine(RoutineId id) {
    if (!id) return;
    // Stopping only marks the routine. It may be the one now executing, so its frame stays until
    // SweepRoutines.
    for (auto handle : routines_)
        if (handle.promise().id == id.value) handle.promise().cancelled = true;
}

void Engine::StopRoutinesOf(const Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto handle : routines_)
        if (handle.promise().owner == &owner) handle.promise().cancelled = true;
}

bool Engine::IsRunning(RoutineId id) const {
    if (!id) return false;
    for (auto handle : routines_) {
        const auto& p = handle.promise();
        if (p.id == id.value) return !p.finished && !p.cancelled;
    }
    return false;
}

std::size_t Engine::routineCount() const {
    return std::size_t(std::count_if(routines_.begin(), routines_.end(), [](auto h) {
        return !h.promise().finished && !h.promise().cancelled;
    }));
}

void Engine::ResumeRoutines(bool endOfFrame) {
    // Hooks may append to the list during the pass: the fixed count leaves newcomers for a later
    // pass, and indexing survives a reallocation.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto handle = routines_[i];
        auto& p = handle.promise();
        if (p.finished || p.cancelled || p.running) continue;
        // A wait begun in frame 10 is not ready while frameCount_ is 10, but may be from 11 on.
        const bool laterFrame = frameCount_ > p.waitFrame;
        bool ready = false;
        switch (p.wait) {
            case WaitKind::EndOfFrame: ready = endOfFrame; break;
            case WaitKind::NextFrame: ready = !endOfFrame && laterFrame; break;
            case WaitKind::Seconds: ready = !endOfFrame && laterFrame && time_ + kTimeEpsilon >= p.resumeAt; break;
            case WaitKind::Condition: ready = !endOfFrame && laterFrame && p.test(p.condition); break;
            case WaitKind::Routine: ready = !endOfFrame && laterFrame && !IsRunning(RoutineId{p.awaited}); break;
            case WaitKind::None: break;
        }
        if (ready) Resume(handle);
    }
}

void Engine::SweepRoutines() {
    std::erase_if(routines_, [](Routine::Handle handle) {
        auto& p = handle.promise();
        // A coroutine may only be destroyed while suspended, so a running one is kept for a later
        // sweep.
        if (p.running || !(p.finished || p.cancelled)) return false;
        --p.owner->routineCount_;
        handle.destroy();
        return true;
    });
}

}  // namespace engine
