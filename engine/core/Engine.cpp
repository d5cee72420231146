/*
 * Runs a game frame by frame: the clock advances first, then a table of phases calls the modules,
 * the world's hooks and its routine scheduler in a fixed order. One of those phases repeats a
 * second, smaller table for the fixed steps. Building an engine makes it and its clock current
 * through two globals, and destroying it puts the previous pair back, so nested engines have to
 * end in reverse order of creation. Module factories must be registered before an engine is built,
 * because the constructor is where they are turned into instances.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/services/Application.h"
#include "engine/services/Debug.h"

extern TimeState* g_timeState;

namespace {
Engine* g_engine = nullptr;
// With a step of 0.02 s, one frame simulates at most 8 * 0.02 = 0.16 s of physics. RunFixedSteps
// drops the whole steps left beyond that.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

// The sort is stable, so modules of equal order keep their registration order. The result exists
// so that REGISTER_ENGINE_MODULE can make the call from a static's initialiser.
bool EngineModules::Register(const char* name, int order, EngineModuleFactory factory) {
    auto& all = const_cast<std::vector<EngineModuleInfo>&>(All());
    all.push_back({name, order, factory});
    std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return true;
}

const std::vector<EngineModuleInfo>& EngineModules::All() {
    // A function-local static is built on first use, so registrations made during static
    // initialisation work whichever source file is initialised first.
    static std::vector<EngineModuleInfo> all;
    return all;
}

// The members, world included, already exist when this body runs. Modules are created last, so a
// factory can rely on the current engine, the clock, the seed and the content directory.
Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    previous_ = g_engine;
    previousTime_ = g_timeState;
    g_engine = this;
    g_timeState = &time_;
    Random::InitState(options_.seed);
    Mathf::SetFrameDeltaTimeSource([] { return Time::deltaTime(); });
    contentDir_ = options_.contentDir;
    if (contentDir_.empty()) {
        const char* env = std::getenv("DEADCITY_CONTENT");
        contentDir_ = env ? env : "content";
    }
    Application::SetDataPath(contentDir_);
    Application::ResetQuit();
    for (const auto& info : EngineModules::All()) {
        // A factory may return null to sit out this run. Neither list grows then, which keeps
        // moduleNames_[i] paired with modules_[i] as EachModule expects when profiling.
        if (auto module = info.factory(*this)) {
            modules_.push_back(std::move(module));
            moduleNames_.push_back(info.name);
        }
    }
}

Engine::~Engine() {
    // The world is emptied while the modules and both globals are still in place, so code that
    // runs during the teardown can still reach them.
    world_.DestroyEverything();
    // Modules go in reverse order of creation: later ones may lean on earlier ones.
    while (!modules_.empty()) modules_.pop_back();
    g_engine = previous_;
    g_timeState = previousTime_;
    // The world hands the outer world back as it goes, and runState_ the outer services.
}

Engine* Engine::current() {
    return g_engine;
}

void Engine::Step(int frames) {
    float fps = options_.simulatedFps > 0.0f ? options_.simulatedFps : 60.0f;
    for (int i = 0; i < frames; ++i) Frame(1.0 / fps);
}

void Engine::UpdateClock(double realDelta) {
    // The negated comparison also catches NaN. A negative, NaN or infinite delta counts as zero,
    // since adding it would run the clocks backwards or spoil them for good.
    if (!(realDelta >= 0.0) || !std::isfinite(realDelta)) realDelta = 0.0;
    TimeState& t = time_;
    t.unscaledDeltaTime = static_cast<float>(realDelta);
    t.unscaledTime += realDelta;
    t.realtimeSinceStartup += realDelta;
    // The cap applies before the scale and leaves the unscaled clocks alone. With a maximum of 1/3
    // s and a scale of 0.5, a 2 s frame gives a deltaTime of 1/6 s but an unscaledDeltaTime of 2
    // s.
    double capped = std::min(realDelta, static_cast<double>(t.maximumDeltaTime));
    t.deltaTime = static_cast<float>(capped * t.timeScale);
    t.time += t.deltaTime;
    t.timeSinceLevelLoad += t.deltaTime;
    // The first frame seeds the average; later ones move it a fifth of the way, so 0.02 followed
    // by a 0.03 frame gives 0.022. This must come before the frame count is raised, or the seeding
    // case would be missed.
    t.smoothDeltaTime =
        t.frameCount == 0 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;
    ++t.frameCount;
}

// One frame, in order: every phase of the engine is a row here.
const Engine::Phase Engine::kFrame[] = {
    {"input polled", [](Engine& e) { e.EachModule(&EngineModule::FrameStart); }},
    // Start precedes a component's first FixedUpdate and its first Update.
    {"pending starts", [](Engine& e) { e.world_.RunPendingStarts(); }},
    {"fixed steps (see kFixedStep)", [](Engine& e) { e.RunFixedSteps(); }},
    {"starts of components made in the fixed steps", [](Engine& e) { e.world_.RunPendingStarts(); }},
    {"Update", [](Engine& e) { e.world_.CallHook(Hook::Update); }},
    {"routines: next frame, seconds elapsed",
     [](Engine& e) {
         // The scheduler gets both clocks because time stands still at time scale 0 while
         // realtimeSinceStartup goes on.
         e.world_.scheduler().RunFrame(e.time_.frameCount, e.time_.time, e.time_.realtimeSinceStartup);
     }},
    {"animation sampled", [](Engine& e) { e.EachModule(&EngineModule::AfterUpdate); }},
    {"LateUpdate", [](Engine& e) { e.world_.CallHook(Hook::LateUpdate); }},
    {"after LateUpdate", [](Engine& e) { e.EachModule(&EngineModule::AfterLateUpdate); }},
    {"render, with OnRenderImage effects", [](Engine& e) { e.EachModule(&EngineModule::Render); }},
    {"OnGUI and canvases", [](Engine& e) { e.EachModule(&EngineModule::GUI); }},
    {"end-of-frame routines", [](Engine& e) { e.world_.scheduler().RunEndOfFrame(); }},
    {"frame end: audio mixed, window shown", [](Engine& e) { e.EachModule(&EngineModule::FrameEnd); }},
    {"deferred destroys", [](Engine& e) { e.world_.ProcessDestroys(e.time_.time); }},
    {"scene loads", [](Engine& e) { e.EachModule(&EngineModule::AfterDestroys); }},
};

// One fixed step, in order; RunFixedSteps repeats it while the accumulator holds a step.
const Engine::Phase Engine::kFixedStep[] = {
    {"FixedUpdate", [](Engine& e) { e.world_.CallHook(Hook::FixedUpdate); }},
    {"physics step, trigger and collision callbacks",
     [](Engine& e) { e.EachModule(&EngineModule::FixedStep, e.fixedStep_); }},
    {"routines waiting for the fixed step", [](Engine& e) { e.world_.scheduler().RunFixedStep(); }},
};

void Engine::Frame(double realDelta) {
    UpdateClock(realDelta);
    for (const Phase& phase : kFrame) RunPhase(phase);
}

// Phases nest: the fixed-step phase calls back into this method for the rows of kFixedStep. Their
// seconds therefore count under their own names and again under the enclosing phase, and the outer
// name is restored so that later module timings get the right prefix.
void Engine::RunPhase(const Phase& phase) {
    if (!profiling_) {
        phase.run(*this);
        return;
    }
    const char* outer = currentPhase_;
    currentPhase_ = phase.name;
    const auto start = std::chrono::steady_clock::now();
    phase.run(*this);
    profile_[phase.name] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    currentPhase_ = outer;
}

// Turns the scaled frame time into whole steps and carries the rest over. At 60 fps with a step of
// 0.02, the first frame banks 0.0167 and runs none; the second reaches 0.0333, runs one and keeps
// 0.0133.
void Engine::RunFixedSteps() {
    TimeState& t = time_;
    float fdt = t.fixedDeltaTime;
    if (!(fdt > 0.0f) || !(t.timeScale > 0.0f)) return;
    t.accumulator += t.deltaTime;
    int steps = 0;
    // A little slack so that a frame of exactly one step is not lost to rounding.
    while (t.accumulator + 1e-7 >= fdt && steps < kMaxFixedStepsPerFrame) {
        t.inFixedStep = true;
        t.fixedTime += fdt;
        // The table rows are plain function pointers and cannot capture, so the physics row reads
        // the step length from this member.
        fixedStep_ = fdt;
        for (const Phase& phase : kFixedStep) RunPhase(phase);
        t.inFixedStep = false;
        // The step is charged at the length it ran with, before fdt is read again below.
        t.accumulator -= fdt;
        ++steps;
        fdt = t.fixedDeltaTime;  // a callback may change the step
        if (!(fdt > 0.0f)) break;
    }
    // Past the cap the game runs slower instead of spiralling.
    if (fdt > 0.0f && t.accumulator >= fdt)
        t.accumulator = std::fmod(t.accumulator, static_cast<double>(fdt));
    // The slack above can admit a step when the accumulator is a hair short of it, which leaves a
    // tiny negative remainder.
    if (t.accumulator < 0.0) t.accumulator = 0.0;
}

void Engine::Run(int maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; maxFrames <= 0 || frame < maxFrames; ++frame) {
        // Quitting is checked between frames, so a frame in which it is requested still finishes.
        if (Application::isQuitRequested()) break;
        if (options_.headless) {
            Step(1);
            continue;
        }
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A fixed step makes a windowed run repeat frame for frame; it still plays at
        // its own speed when the machine keeps up.
        if (options_.fixedStep) {
            Step(1);
        } else {
            Frame(dt);
        }
        double target = Application::targetFrameRate();
        // Without a target frame rate, a fixed-step run is paced at simulatedFps, while a
        // wall-clock run does not sleep here.
        if (!(target > 0.0) && options_.fixedStep) target = options_.simulatedFps;
        if (target > 0.0) {
            // The deadline counts from the start of the frame: at 50 fps, 12 ms of work leaves 8
            // ms of sleep, and a late frame does not sleep.
            auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(1.0 / target));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    if (Application::isQuitRequested()) {
        // Iterates over a copy, so a hook that creates objects does not disturb the loop. Inactive
        // objects are told too, unlike for pause and focus, and a run that merely reaches
        // maxFrames sends nothing.
        for (GameObject* go : std::vector<GameObject*>(world_.objects()))
            if (go)
                for (Component* c : go->components()) c->OnApplicationQuit();
    }
}

// Modules hear first, then the components of active objects, disabled components included. The
// targets are gathered as Refs beforehand, so one destroyed by an earlier callback is skipped.
void Engine::SetApplicationPaused(bool paused) {
    for (auto& m : modules_) m->ApplicationPause(paused);
    std::vector<Ref<Component>> targets;
    for (GameObject* go : world_.objects())
        if (go && go->activeInHierarchy())
            for (Component* c : go->components()) targets.emplace_back(c);
    for (auto& c : targets)
        if (c) c->OnApplicationPause(paused);
}

void Engine::SetApplicationFocused(bool focused) {
    std::vector<Ref<Component>> targets;
    for (GameObject* go : world_.objects())
        if (go && go->activeInHierarchy())
            for (Component* c : go->components()) targets.emplace_back(c);
    for (auto& c : targets)
        if (c) c->OnApplicationFocus(focused);
}

void Engine::NotifyLoadProgress(float fraction) {
    for (auto& m : modules_) m->LoadProgress(fraction);
}

void Engine::NotifySceneLoaded(const Scene& scene) {
    for (auto& m : modules_) m->SceneLoaded(scene);
}

void Engine::NotifySceneUnloading(const Scene& scene) {
    for (auto& m : modules_) m->SceneUnloading(scene);
}
