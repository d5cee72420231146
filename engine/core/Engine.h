#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/RunState.h"

struct EngineOptions {
    bool headless = true;
    float simulatedFps = 60.0f;  // frame length of Step(), of headless runs and of fixed-step runs
    // Run() advances the clock by 1/simulatedFps per frame in a window too, so runs repeat.
    bool fixedStep = false;
    int seed = 0;
    std::string contentDir{};  // empty: $DEADCITY_CONTENT or ./content
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string screenshotPath{};  // when set, the frame `screenshotFrame` is saved there as PNG
    int screenshotFrame = 1;
};

// One running game: its world of objects, its clock, its modules and the
// per-run state of the services (see RunState). While an engine lives it is
// the current one; a nested engine hands the outer one back when it ends.
class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine* current();

    // Runs `frames` frames of the simulated length.
    void Step(int frames = 1);
    // Runs one frame that took `realDelta` seconds.
    void Frame(double realDelta);
    // Runs until Application::Quit (or `maxFrames` frames when > 0). Headless or with
    // `fixedStep`, every frame lasts 1/simulatedFps; otherwise frames follow the wall clock.
    void Run(int maxFrames = 0);

    World& world() { return world_; }
    TimeState& time() { return time_; }
    RunState& runState() { return runState_; }
    const EngineOptions& options() const { return options_; }
    const std::string& contentDir() const { return contentDir_; }

    template <class T>
    T* GetModule() const {
        for (auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<EngineModule>>& modules() const { return modules_; }

    // Sent by the platform when the application goes to the background or comes back.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);

    // Profiling for benchmarks: while on, the seconds of every frame phase are added up by
    // phase name and, inside the phases that call the modules, by "phase/ModuleName".
    void SetProfiling(bool on) { profiling_ = on; }
    const std::map<std::string, double>& profile() const { return profile_; }
    void ResetProfile() { profile_.clear(); }

    void NotifySceneLoaded(const Scene& scene);
    void NotifyLoadProgress(float fraction);
    void NotifySceneUnloading(const Scene& scene);

  private:
    struct Phase {
        const char* name;
        void (*run)(Engine&);
    };
    // The frame and the fixed step, phase by phase (Engine.cpp).
    static const Phase kFrame[];
    static const Phase kFixedStep[];

    void UpdateClock(double realDelta);
    void RunPhase(const Phase& phase);
    void RunFixedSteps();
    template <class... A>
    void EachModule(void (EngineModule::*hook)(A...), A... args) {
        if (!profiling_) {
            for (auto& m : modules_) (m.get()->*hook)(args...);
            return;
        }
        for (size_t i = 0; i < modules_.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            (modules_[i].get()->*hook)(args...);
            profile_[std::string(currentPhase_) + "/" + moduleNames_[i]] +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }

    // First member: the services' state outlives the world and the modules that use it.
    RunState runState_;
    EngineOptions options_;
    std::string contentDir_;
    TimeState time_;
    TimeState* previousTime_ = nullptr;
    Engine* previous_ = nullptr;
    World world_;
    float fixedStep_ = 0.0f;  // length of the fixed step being run
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::vector<std::string> moduleNames_;  // beside modules_, for the profile
    bool profiling_ = false;
    const char* currentPhase_ = "";
    std::map<std::string, double> profile_;
};
