#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace {
// Frame times are sums of float steps; this keeps a 1 s wait from slipping a
// frame because 50 × 0.02 came out a hair under 1.
constexpr double kDeadlineSlack = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
    auto drop = [](const std::shared_ptr<RoutineState>& s) {
        if (s && s->handle) {
            s->handle.destroy();
            s->handle = nullptr;
        }
    };
    for (auto& s : nextFrame_) drop(s.state);
    for (auto& s : until_) drop(s.state);
    for (auto& s : fixed_) drop(s);
    for (auto& s : endOfFrame_) drop(s);
    for (auto* queue : {&timed_, &realtimeTimed_})
        for (auto& [deadline, bucket] : *queue)
            for (auto& entry : bucket) drop(entry.state);
}

RoutineHandle Scheduler::Start(Behaviour* host, Routine routine, std::string name, bool isInvoke) {
    if (!routine) return {};
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    state->host = host;
    state->name = std::move(name);
    state->scheduler = this;
    state->isInvoke = isInvoke;
    if (host) host->routines_.push_back(state);
    Resume(state);
    if (state->finished || state->stopped) return RoutineHandle(state);
    return RoutineHandle(state);
}

RoutineHandle Scheduler::StartNested(RoutineState* parent, Routine routine) {
    return Start(parent->host.get(), std::move(routine), std::string());
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || state->stopped || !state->handle) return;
    state->wait = Routine::WaitKind::None;
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->stopped) {
        Destroy(*state);
    } else if (state->handle.done()) {
        Finish(state);
    }
}

void Scheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    state->finished = true;
    Destroy(*state);
}

void Scheduler::Destroy(RoutineState& state) {
    if (state.handle) {
        state.handle.destroy();
        state.handle = nullptr;
    }
    state.wait = Routine::WaitKind::None;
    state.until = nullptr;
    state.awaited.reset();
    if (Behaviour* host = state.host.get()) {
        auto& list = host->routines_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &state; });
        if (it != list.end()) list.erase(it);
    }
    WakeWaiters(state);
}

void Scheduler::WakeWaiters(RoutineState& state) {
    auto waiters = std::move(state.waiters);
    state.waiters.clear();
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        if (waiter && waiter->wait == Routine::WaitKind::Routine && waiter->awaited.get() == &state) {
            waiter->awaited.reset();
            Resume(waiter);
        }
    }
}

void Scheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->finished || state->stopped) return;
    state->stopped = true;
    // A routine stopping itself is torn down once it has suspended.
    if (!state->running) Destroy(*state);
}

void Scheduler::StopNamed(Behaviour* host, std::string_view name) {
    if (!host) return;
    auto list = host->routines_;
    for (auto& s : list)
        if (!s->isInvoke && s->name == name) Stop(s);
}

void Scheduler::StopAll(Behaviour* host, bool includeInvokes) {
    if (!host) return;
    auto list = host->routines_;
    for (auto& s : list)
        if (includeInvokes || !s->isInvoke) Stop(s);
}

void Scheduler::StopInvokes(Behaviour* host, std::string_view name, bool anyName) {
    if (!host) return;
    auto list = host->routines_;
    for (auto& s : list)
        if (s->isInvoke && (anyName || s->name == name)) Stop(s);
}

std::shared_ptr<RoutineState> Scheduler::Shared(RoutineState* state) const {
    return state->shared_from_this();
}

void Scheduler::WaitNextFrame(RoutineState* state) {
    state->wait = Routine::WaitKind::NextFrame;
    nextFrame_.push_back({static_cast<uint64_t>(Time::state().frameCount), Shared(state)});
}

void Scheduler::WaitSeconds(RoutineState* state, float seconds, bool realtime) {
    if (!(seconds > 0.0f)) {
        WaitNextFrame(state);
        return;
    }
    state->order = nextOrder_++;
    if (realtime) {
        state->wait = Routine::WaitKind::Realtime;
        state->deadline = Time::state().realtimeSinceStartup + seconds;
        realtimeTimed_[state->deadline].push_back({state->deadline, state->order, Shared(state)});
    } else {
        state->wait = Routine::WaitKind::Seconds;
        state->deadline = Time::timeAsDouble() + seconds;
        timed_[state->deadline].push_back({state->deadline, state->order, Shared(state)});
    }
}

void Scheduler::WaitFixed(RoutineState* state) {
    state->wait = Routine::WaitKind::FixedUpdate;
    fixed_.push_back(Shared(state));
}

void Scheduler::WaitEndOfFrame(RoutineState* state) {
    state->wait = Routine::WaitKind::EndOfFrame;
    endOfFrame_.push_back(Shared(state));
}

void Scheduler::WaitUntil(RoutineState* state, std::function<bool()> predicate, bool value) {
    state->wait = Routine::WaitKind::Until;
    state->until = std::move(predicate);
    state->untilValue = value;
    until_.push_back({static_cast<uint64_t>(Time::state().frameCount), Shared(state)});
}

bool Scheduler::WaitRoutine(RoutineState* state, const std::shared_ptr<RoutineState>& other) {
    if (!other || other->finished || other->stopped) return false;
    state->wait = Routine::WaitKind::Routine;
    state->awaited = other;
    other->waiters.push_back(Shared(state));
    return true;
}

void Scheduler::RunTimed(TimedQueue& queue, double now, Routine::WaitKind kind) {
    const uint64_t phaseStart = nextOrder_;
    std::vector<Timed> later;
    while (!queue.empty() && queue.begin()->first <= now + kDeadlineSlack) {
        std::vector<Timed> due = std::move(queue.begin()->second);
        queue.erase(queue.begin());
        for (auto& entry : due) {
            // Waits begun during this sweep end on a later frame at the earliest.
            if (entry.order >= phaseStart) {
                later.push_back(std::move(entry));
                continue;
            }
            // A routine stopped or restarted since it queued leaves a stale entry.
            if (entry.state->wait != kind || entry.state->order != entry.order) continue;
            Resume(entry.state);
        }
    }
    for (auto& entry : later) queue[entry.deadline].push_back(std::move(entry));
}

void Scheduler::RunFrame(uint64_t frame, double time, double realtime) {
    frame_ = frame;
    time_ = time;
    realtime_ = realtime;

    std::vector<Stamped> due;
    due.swap(nextFrame_);
    for (auto& entry : due) {
        if (entry.frame >= frame) {
            nextFrame_.push_back(std::move(entry));
            continue;
        }
        if (entry.state->wait == Routine::WaitKind::NextFrame) Resume(entry.state);
    }

    RunTimed(timed_, time, Routine::WaitKind::Seconds);
    RunTimed(realtimeTimed_, realtime, Routine::WaitKind::Realtime);

    std::vector<Stamped> polled;
    polled.swap(until_);
    for (auto& entry : polled) {
        auto& s = entry.state;
        if (s->wait != Routine::WaitKind::Until) continue;
        if (entry.frame >= frame) {
            until_.push_back(std::move(entry));
            continue;
        }
        bool value = s->until ? s->until() : s->untilValue;
        if (s->wait != Routine::WaitKind::Until) continue;  // stopped by its own predicate
        if (value == s->untilValue) {
            Resume(s);
        } else {
            until_.push_back(std::move(entry));
        }
    }
}

void Scheduler::RunFixedStep() {
    std::vector<std::shared_ptr<RoutineState>> due;
    due.swap(fixed_);
    for (auto& s : due)
        if (s->wait == Routine::WaitKind::FixedUpdate) Resume(s);
}

void Scheduler::RunEndOfFrame() {
    std::vector<std::shared_ptr<RoutineState>> due;
    due.swap(endOfFrame_);
    for (auto& s : due)
        if (s->wait == Routine::WaitKind::EndOfFrame) Resume(s);
}

size_t Scheduler::waitingCount() const {
    size_t n = nextFrame_.size() + until_.size() + fixed_.size() + endOfFrame_.size();
    for (auto* queue : {&timed_, &realtimeTimed_})
        for (auto& [deadline, bucket] : *queue) n += bucket.size();
    return n;
}
