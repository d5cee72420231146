/*
 * Defines the coroutine type for routines, the waits they can co_await and the state kept while
 * one runs. Calling a routine function creates a suspended frame owned by the returned Routine;
 * the scheduler takes that frame over, attaches a RoutineState and drives it. A co_await records
 * its wait through await_transform, and a RoutineHandle shares the state so that callers can ask
 * whether the routine still runs.
 */
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class Behaviour;
class Scheduler;
struct RoutineState;

// Waits a routine can co_await.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

// A started routine. Empty when the routine finished in its first step.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    // False for an empty handle, and from the moment a stop is requested, even while the routine
    // is still inside its own resume.
    bool running() const;
    explicit operator bool() const { return running(); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    bool operator==(const RoutineHandle& other) const { return state_ == other.state_; }

  private:
    std::shared_ptr<RoutineState> state_;
};

// The coroutine type of every routine: `Routine Loop() { for (;;) { ...; co_await WaitForSeconds(1); } }`.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind : uint8_t {
        None,
        NextFrame,
        Seconds,
        Realtime,
        FixedUpdate,
        EndOfFrame,
        Until,
        Routine
    };

    // Queueing is done beforehand by await_transform, so await_suspend has nothing left to do. A
    // true `ready` skips the suspension.
    struct Awaiter {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // Holds the body back until the scheduler has set `state`, which the first co_await reads.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Keeps the frame alive at its end so that done() can be asked; the holder of the handle
        // must destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Awaiter await_transform(std::nullptr_t);
        Awaiter await_transform(WaitForSeconds wait);
        Awaiter await_transform(WaitForSecondsRealtime wait);
        Awaiter await_transform(WaitForFixedUpdate wait);
        Awaiter await_transform(WaitForEndOfFrame wait);
        Awaiter await_transform(WaitUntil wait);
        Awaiter await_transform(WaitWhile wait);
        Awaiter await_transform(Routine&& nested);
        Awaiter await_transform(RoutineHandle other);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    explicit operator bool() const { return static_cast<bool>(handle_); }
    // The caller takes over the frame and must destroy it; this Routine becomes empty.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Book-keeping of one running routine, shared by the scheduler and handles.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle handle;
    // Weak, so it reads null once the host is destroyed.
    Ref<Behaviour> host;
    std::string name;
    Routine::WaitKind wait = Routine::WaitKind::None;
    double deadline = 0.0;
    uint64_t order = 0;  // when the current wait began: equal deadlines resume in this order
    std::function<bool()> until;
    bool untilValue = true;  // WaitUntil resumes when until() == untilValue
    // Strong towards the awaited routine but weak back to the waiters, so that the two states do
    // not keep each other alive.
    std::shared_ptr<RoutineState> awaited;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool running = false;  // inside resume()
    bool finished = false;
    bool stopped = false;
    bool isInvoke = false;
    Scheduler* scheduler = nullptr;
};
