/*
 * Drives routines through one queue for each kind of timed, frame or predicate wait. Start takes
 * over a frame and runs it to its first co_await, which calls back into a Wait method; that sets
 * the state's `wait` and adds a queue entry. The Run methods later resume the entries that are
 * due. Stopping leaves entries in their queues, so `wait` decides: an entry whose state no longer
 * has the matching kind is dropped. Resumed code can queue, start and stop routines, so loops work
 * on lists moved or copied out first.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace {
// Frame times are sums of float steps; this keeps a 1 s wait from slipping a
// frame because 50 × 0.02 came out a hair under 1.
constexpr double kDeadlineSlack = 1e-6;
}  // namespace

// Frames are destroyed directly rather than through Destroy, so no waiter is resumed during
// teardown. Entries of stopped routines already have a null handle and are skipped.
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
    // The first co_await reads this pointer, so it must be set before Resume.
    state->handle.promise().state = state.get();
    state->host = host;
    state->name = std::move(name);
    state->scheduler = this;
    state->isInvoke = isInvoke;
    // Listed before the first step, so that the body can be stopped through its host and Destroy
    // can unlist it if it ends in that step.
    if (host) host->routines_.push_back(state);
    Resume(state);
    if (state->finished || state->stopped) return RoutineHandle(state);
    return RoutineHandle(state);
}

// The child shares the parent's host but has an empty name. StopAll therefore catches both, while
// StopNamed with the parent's name leaves the child running.
RoutineHandle Scheduler::StartNested(RoutineState* parent, Routine routine) {
    return Start(parent->host.get(), std::move(routine), std::string());
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || state->stopped || !state->handle) return;
    // Cleared before the body runs; the next co_await sets the new kind.
    state->wait = Routine::WaitKind::None;
    state->running = true;
    state->handle.resume();
    state->running = false;
    // A stop requested during the step was only flagged, because a running frame cannot be
    // destroyed. Now that it has suspended, it can be.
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

// Shared end of finished and stopped routines, so waiters go on in both cases. They are woken
// last, when this state is already unlisted and has no frame, because they run further code at
// once. The caller must hold a reference, as unlisting drops the host's.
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
        // A waiter may have been stopped since it registered, or by a waiter woken just before it,
        // so its wait is checked again.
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
    // A copy, because Stop erases from routines_ and can resume waiters that change it further. It
    // also keeps the states alive during the loop.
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

// Works because Start creates every state with make_shared.
std::shared_ptr<RoutineState> Scheduler::Shared(RoutineState* state) const {
    return state->shared_from_this();
}

void Scheduler::WaitNextFrame(RoutineState* state) {
    state->wait = Routine::WaitKind::NextFrame;
    // The stamp keeps a wait out of the frame it began in: begun in frame 7, it is resumed by
    // RunFrame(8) at the earliest.
    nextFrame_.push_back({static_cast<uint64_t>(Time::state().frameCount), Shared(state)});
}

void Scheduler::WaitSeconds(RoutineState* state, float seconds, bool realtime) {
    // Written as a negation so that NaN also ends up here, not as a key in the ordered queues.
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

// Returns false when there is nothing to wait for; the caller must then go on without suspending,
// as nothing would wake it.
bool Scheduler::WaitRoutine(RoutineState* state, const std::shared_ptr<RoutineState>& other) {
    if (!other || other->finished || other->stopped) return false;
    state->wait = Routine::WaitKind::Routine;
    state->awaited = other;
    other->waiters.push_back(Shared(state));
    return true;
}

namespace {

bool IsTimed(Routine::WaitKind kind) {
    return kind == Routine::WaitKind::Seconds || kind == Routine::WaitKind::Realtime;
}

// How long ago, in real seconds, the earliest wait of `clock` ended; nothing when none has.
std::optional<double> EarliestEndAgo(const auto& clock) {
    if (clock.queue->empty()) return std::nullopt;
    double deadline = clock.queue->begin()->first;
    if (deadline > clock.now + kDeadlineSlack) return std::nullopt;
    return (clock.now - deadline) * clock.realSecondsPerSecond;
}

}  // namespace

// Scaled and realtime deadlines are on different clocks; measured in real seconds
// before the frame's end they fall on one line, so the waits of both kinds that
// ended first come out together, in the order they began.
std::vector<Scheduler::Timed> Scheduler::TakeWaitsEndingFirst(TimedClock (&clocks)[2]) {
    std::optional<double> ago[2] = {EarliestEndAgo(clocks[0]), EarliestEndAgo(clocks[1])};
    if (!ago[0] && !ago[1]) return {};
    constexpr double kNever = std::numeric_limits<double>::lowest();
    // The larger value ended earlier, hence max. At full speed and 0.515625 s, ends at 0.505 and
    // 0.51 lie 0.010625 and 0.005625 s back, so the first is taken alone and the second by the
    // next call.
    const double earliest = std::max(ago[0].value_or(kNever), ago[1].value_or(kNever));
    std::vector<Timed> group;
    int buckets = 0;
    for (TimedClock& clock : clocks) {
        // Repeats because deadlines that differ by less than the slack sit in separate buckets but
        // count as one end.
        for (auto end = EarliestEndAgo(clock); end && *end >= earliest - kDeadlineSlack;
             end = EarliestEndAgo(clock)) {
            auto& bucket = clock.queue->begin()->second;
            if (group.empty()) {
                group = std::move(bucket);
            } else {
                group.insert(group.end(), std::make_move_iterator(bucket.begin()),
                             std::make_move_iterator(bucket.end()));
            }
            clock.queue->erase(clock.queue->begin());
            ++buckets;
        }
    }
    // A single bucket is already in order, since entries are appended as waits begin; merged
    // buckets are not.
    if (buckets > 1)
        std::sort(group.begin(), group.end(),
                  [](const Timed& a, const Timed& b) { return a.order < b.order; });
    return group;
}

void Scheduler::Requeue(Timed entry) {
    RoutineState& state = *entry.state;
    // A different order means the routine has moved on to another wait. One stopped meanwhile has
    // no timed kind, matches neither queue below and is dropped.
    if (state.order != entry.order) return;
    if (state.wait == Routine::WaitKind::Seconds) timed_[entry.deadline].push_back(std::move(entry));
    if (state.wait == Routine::WaitKind::Realtime) realtimeTimed_[entry.deadline].push_back(std::move(entry));
}

void Scheduler::RunTimed(double time, double realtime) {
    // The ratio of the two steps turns game seconds into real ones: at half speed a real step of
    // 1/64 s goes with a scaled one of 1/128 s, giving 2. With time frozen the scaled step is 0,
    // and 1.0 avoids the division.
    const double scaledStep = time - time_;
    const double realStep = realtime - realtime_;
    TimedClock clocks[2] = {
        {&timed_, time, scaledStep > 0.0 && realStep > 0.0 ? realStep / scaledStep : 1.0},
        {&realtimeTimed_, realtime, 1.0},
    };
    // Waits begun from here on get this number or a higher one, which tells them from those queued
    // before the sweep.
    const uint64_t phaseStart = nextOrder_;
    std::vector<Timed> later;
    for (auto due = TakeWaitsEndingFirst(clocks); !due.empty(); due = TakeWaitsEndingFirst(clocks)) {
        for (auto& entry : due) {
            // Waits begun during this sweep end on a later frame at the earliest.
            if (entry.order >= phaseStart) {
                // Held back until the loop is over. A wait shorter than kDeadlineSlack can be due
                // at once, and putting it back now would let the loop take it again without end.
                later.push_back(std::move(entry));
                continue;
            }
            // A routine stopped or restarted since it queued leaves a stale entry.
            if (!IsTimed(entry.state->wait) || entry.state->order != entry.order) continue;
            Resume(entry.state);
        }
    }
    for (auto& entry : later) Requeue(std::move(entry));
}

void Scheduler::RunFrame(uint64_t frame, double time, double realtime) {
    frame_ = frame;

    std::vector<Stamped> due;
    // Swapped out because a resumed routine may push its next wait into nextFrame_ during the
    // loop.
    due.swap(nextFrame_);
    for (auto& entry : due) {
        if (entry.frame >= frame) {
            nextFrame_.push_back(std::move(entry));
            continue;
        }
        if (entry.state->wait == Routine::WaitKind::NextFrame) Resume(entry.state);
    }

    RunTimed(time, realtime);
    // Stored after RunTimed, which needs the previous frame's values to work out the steps.
    time_ = time;
    realtime_ = realtime;

    std::vector<Stamped> polled;
    polled.swap(until_);
    for (auto& entry : polled) {
        auto& s = entry.state;
        if (s->wait != Routine::WaitKind::Until) continue;
        if (entry.frame >= frame) {
            until_.push_back(std::move(entry));
            continue;
        }
        // An empty predicate counts as met, so the routine resumes instead of being polled
        // forever.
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
    // With the queue swapped out, a routine that waits for a fixed update in a loop resumes once
    // per step.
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

// Counts queue entries, including those of stopped routines not yet swept out. Routines waiting
// for another routine are in no queue and are not counted.
size_t Scheduler::waitingCount() const {
    size_t n = nextFrame_.size() + until_.size() + fixed_.size() + endOfFrame_.size();
    for (auto* queue : {&timed_, &realtimeTimed_})
        for (auto& [deadline, bucket] : *queue) n += bucket.size();
    return n;
}
