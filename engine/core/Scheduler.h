#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

class Behaviour;

// Runs the routines of one engine: keeps every waiting routine in the queue
// of its wait and resumes it in the frame phase that ends that wait.
class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    ~Scheduler();

    RoutineHandle Start(Behaviour* host, Routine routine, std::string name, bool isInvoke = false);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopNamed(Behaviour* host, std::string_view name);
    // Stops the host's routines; delayed calls too when `includeInvokes`.
    void StopAll(Behaviour* host, bool includeInvokes);
    void StopInvokes(Behaviour* host, std::string_view name, bool anyName);

    // Frame phases.
    void RunFrame(uint64_t frame, double time, double realtime);
    void RunFixedStep();
    void RunEndOfFrame();

    // Called by the awaiters of a suspending routine.
    void WaitNextFrame(RoutineState* state);
    void WaitSeconds(RoutineState* state, float seconds, bool realtime);
    void WaitFixed(RoutineState* state);
    void WaitEndOfFrame(RoutineState* state);
    void WaitUntil(RoutineState* state, std::function<bool()> predicate, bool value);
    // Returns false when `other` has already finished (the caller goes on at once).
    bool WaitRoutine(RoutineState* state, const std::shared_ptr<RoutineState>& other);
    RoutineHandle StartNested(RoutineState* parent, Routine routine);

    size_t waitingCount() const;

  private:
    struct Timed {
        double deadline;
        uint64_t order;
        std::shared_ptr<RoutineState> state;
    };
    struct Stamped {
        uint64_t frame;
        std::shared_ptr<RoutineState> state;
    };
    // Waits are bucketed by their exact deadline: routines started together on the same
    // wait share a bucket, so a wake-up is an append and a sweep, not a heap operation.
    // Within a bucket, entries stand in the order their waits began.
    using TimedQueue = std::map<double, std::vector<Timed>>;
    // One clock's queue as seen in the frame being run.
    struct TimedClock {
        TimedQueue* queue;
        double now;
        double realSecondsPerSecond;  // converts this clock's seconds to real ones
    };

    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    void WakeWaiters(RoutineState& state);
    std::shared_ptr<RoutineState> Shared(RoutineState* state) const;
    void RunTimed(double time, double realtime);
    std::vector<Timed> TakeWaitsEndingFirst(TimedClock (&clocks)[2]);
    void Requeue(Timed entry);
    void Destroy(RoutineState& state);

    uint64_t nextOrder_ = 1;
    uint64_t frame_ = 0;
    double time_ = 0.0;
    double realtime_ = 0.0;
    std::vector<Stamped> nextFrame_;
    std::vector<Stamped> until_;
    std::vector<std::shared_ptr<RoutineState>> fixed_;
    std::vector<std::shared_ptr<RoutineState>> endOfFrame_;
    TimedQueue timed_;
    TimedQueue realtimeTimed_;
};
