#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink(float t) { co_await WaitSeconds(t); ...; co_await NextFrame(); }
//   StartRoutine(Blink(0.5f));
//
// Waits use game time (scaled). A routine resumes after the frame updates (EndOfFrame waits
// after the late updates) and always on a later frame than the one in which it waited. It stops
// when its component is destroyed. Write routines as member functions or free functions taking
// their inputs by value: a lambda's captures do not live in the coroutine frame.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "platform/RoutineMemoryPool.h"

namespace Engine {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until, Child };

struct RoutineState;

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0;
        long long waitFrame = 0;
        std::function<bool()> until;
        std::shared_ptr<RoutineState> child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        static void* operator new(std::size_t size) { return RoutineMemoryPool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineMemoryPool::Release(frame, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = o._h;
            o._h = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_h) _h.destroy();
    }
    Handle Release() {
        Handle h = _h;
        _h = {};
        return h;
    }

    // Awaiting a routine inside another runs it as a child; the parent resumes when it ends.
    bool await_ready() const noexcept { return !_h; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle _h;
};

/// Identifies a running routine for StopRoutine. Zero means none.
struct RoutineHandle {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
};

struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace Engine
