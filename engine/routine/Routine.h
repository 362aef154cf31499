#pragma once
// Routines: C++20 coroutines resumed by a scheduler once per frame, after Update, or at the end of the
// frame. A routine is created suspended and runs to its first wait the moment it is started.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, Child };

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        uint32_t id = 0;
        WaitKind wait = WaitKind::None;
        double until = 0;              // game or real time to wake at
        uint64_t frame = 0;            // frame the wait began on
        std::function<bool()> condition;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine to whoever runs it.
    Handle Release() { return std::exchange(handle, {}); }
    explicit operator bool() const { return bool(handle); }

    // `co_await Child()` starts the child in the same scheduler and resumes when it has finished.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    explicit Routine(Handle h) : handle(h) {}
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

// What StartRoutine answers; StopRoutine takes it. A default handle refers to nothing.
struct RoutineHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace Wait {

struct Awaiter {
    WaitKind kind;
    double duration = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline Awaiter Seconds(double seconds) { return {WaitKind::GameSeconds, seconds, {}}; }  // game time
inline Awaiter RealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
inline Awaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline Awaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline Awaiter Until(std::function<bool()> condition) { return {WaitKind::Until, 0, std::move(condition)}; }
inline Awaiter While(std::function<bool()> condition) {
    return Until([c = std::move(condition)] { return !c(); });
}

}  // namespace Wait
}  // namespace engine
