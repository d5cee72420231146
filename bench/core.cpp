// Cost of the engine core's per-frame work: hook dispatch and routine resumes.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// The body is a single increment, so the time measured is nearly all dispatch.
class Ticker : public Behaviour {
  public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

// Both routines loop forever, so the number waiting stays at n for the whole run.
class Waiter : public Behaviour {
  public:
    Routine Loop() {
        for (;;) co_await nullptr;
    }
    Routine Timed() {
        // The wait is shorter than the 0.01 s frame of the benchmark that uses it, so it has run
        // out by the next frame.
        for (;;) co_await WaitForSeconds(0.001f);
    }
};

// One Update call per component: reported per call.
void BM_UpdateDispatch(benchmark::State& state) {
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::Create("t")->AddComponent<Ticker>();
    // One frame runs before timing, which keeps first-frame work out of the measured calls.
    engine.Step(1);
    World& world = World::current();
    for (auto _ : state) world.CallHook(Hook::Update);
    state.SetItemsProcessed(state.iterations() * n);
    // An inverted rate is elapsed time divided by the count, in seconds: 1 000 000 calls in 5 ms
    // give 5e-9, printed as 5n.
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Routines waiting a frame, all resumed each frame: reported per resume.
void BM_RoutineResumeNextFrame(benchmark::State& state) {
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    Waiter* host = GameObject::Create("w")->AddComponent<Waiter>();
    for (int i = 0; i < n; ++i) host->StartRoutine(host->Loop());
    Scheduler& scheduler = World::current().scheduler();
    // The number must grow on every pass, since the routines wait for a later frame. The two zero
    // arguments suffice because Loop never waits on seconds.
    uint64_t frame = 10;
    for (auto _ : state) scheduler.RunFrame(++frame, 0.0, 0.0);
    state.counters["ns_per_resume"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResumeNextFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Routines on timed waits, every one due each frame (the heap path).
void BM_RoutineResumeSeconds(benchmark::State& state) {
    Engine engine(EngineOptions{.simulatedFps = 100.0f});
    const int n = static_cast<int>(state.range(0));
    Waiter* host = GameObject::Create("w")->AddComponent<Waiter>();
    for (int i = 0; i < n; ++i) host->StartRoutine(host->Timed());
    // Whole engine frames are timed here, so the figure per resume also carries the rest of the
    // frame, spread over n routines.
    for (auto _ : state) engine.Step(1);
    state.counters["ns_per_resume"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResumeSeconds)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
