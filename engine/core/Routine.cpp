/*
 * Turns a co_await inside a routine into a queued wait. Each await_transform overload registers
 * the routine with its Scheduler before the frame suspends, or returns a ready Awaiter so that the
 * body runs on without suspending. The promise's state must be set before the first resume. A
 * Routine owns its frame until Release hands it over.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Scheduler.h"
#include "engine/services/Debug.h"

bool RoutineHandle::running() const {
    return state_ && !state_->finished && !state_->stopped;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    // A routine object that was never started still owns its frame.
    if (handle_) handle_.destroy();
}

// The exception ends here: the coroutine goes on to final_suspend, so the Scheduler sees it as
// done, frees the frame and wakes its waiters.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine '") + (state ? state->name : std::string()) +
                        "' stopped by an exception: " + e.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an unknown exception");
    }
}

Routine::Awaiter Routine::promise_type::await_transform(std::nullptr_t) {
    state->scheduler->WaitNextFrame(state);
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    state->scheduler->WaitSeconds(state, wait.seconds, false);
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    state->scheduler->WaitSeconds(state, wait.seconds, true);
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    state->scheduler->WaitFixed(state);
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    state->scheduler->WaitEndOfFrame(state);
    return {};
}

// A predicate that already holds costs no frame. An empty one is queued and counts as met at its
// first poll.
Routine::Awaiter Routine::promise_type::await_transform(WaitUntil wait) {
    if (wait.predicate && wait.predicate()) return {true};
    state->scheduler->WaitUntil(state, std::move(wait.predicate), true);
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitWhile wait) {
    if (!wait.predicate || !wait.predicate()) return {true};
    state->scheduler->WaitUntil(state, std::move(wait.predicate), false);
    return {};
}

// The child's first step runs inside this call. If that step ends it, the parent goes straight on.
// WaitRoutine returns true when the wait was registered, hence the negation.
Routine::Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    RoutineHandle child = state->scheduler->StartNested(state, std::move(nested));
    if (!child.running()) return {true};
    return {!state->scheduler->WaitRoutine(state, child.state())};
}

Routine::Awaiter Routine::promise_type::await_transform(RoutineHandle other) {
    if (!other.running()) return {true};
    return {!state->scheduler->WaitRoutine(state, other.state())};
}
