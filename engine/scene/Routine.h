#pragma once
// Stepwise routines as C++20 coroutines. A routine is started by a component
// (Component::StartCoroutine), runs synchronously to its first wait and is then resumed by the
// engine's frame loop. Every wait except EndOfFrame resumes on a later frame, never the same one.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5);
//       co_await WaitUntil([this] { return done_; });
//       co_await Flash();        // starts another routine and waits until it has finished
//   }

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Component;
class Engine;

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, EndOfFrame, Condition, Routine };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Component* owner = nullptr;
        std::uint64_t id = 0;
        WaitKind wait = WaitKind::None;
        std::uint64_t waitFrame = 0;   // frame in which the wait began
        double resumeAt = 0;            // seconds wait: engine time to resume at
        std::uint64_t awaited = 0;      // routine wait: id of the routine waited for
        const void* condition = nullptr;
        bool (*test)(const void*) = nullptr;
        bool finished = false;
        bool cancelled = false;
        bool running = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another routine starts it (owned by the same component) and
    // waits until it has finished.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct Routine::Awaiter {
    Routine routine;
    std::uint64_t started = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle waiting);
    void await_resume() const noexcept {}
};

inline Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this)}; }

// Identifies a started routine; it may be stopped or asked whether it still runs.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

namespace detail {
Engine& EngineOf(Routine::Handle handle);
void BeginWait(Routine::Handle handle, WaitKind kind);
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the first later frame on which the condition holds.
template <typename Condition>
struct WaitUntil {
    Condition condition;
    explicit WaitUntil(Condition c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::Condition);
        h.promise().condition = &condition;
        h.promise().test = [](const void* c) { return (*static_cast<const Condition*>(c))(); };
    }
    void await_resume() const noexcept {}
};

// Resumes once the given routine has finished or been stopped.
struct WaitForRoutine {
    RoutineId routine;
    bool await_ready() const noexcept { return !routine; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::Routine);
        h.promise().awaited = routine.value;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
