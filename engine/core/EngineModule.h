#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

class Engine;

// A subsystem of the engine (scenes, physics, navigation, rendering, audio, …)
// that takes part in the frame. Modules register themselves when their library
// loads and the engine creates one of each, in `order`. Where each hook runs in
// the frame is listed in one table, Engine::kFrame in Engine.cpp.
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    virtual void FrameStart() {}             // input is polled here
    virtual void FixedStep(float /*dt*/) {}  // after FixedUpdate: the physics step and its callbacks
    virtual void AfterUpdate() {}  // after Update and the routines: animation, so LateUpdate sees the pose
    virtual void AfterLateUpdate() {}  // after LateUpdate
    virtual void Render() {}
    virtual void GUI() {}
    virtual void FrameEnd() {}
    virtual void AfterDestroys() {}  // last: deferred scene loads
    // The scene carries its settings: modules read their section (scene.settings("physics")).
    virtual void SceneLoaded(const Scene& /*scene*/) {}
    virtual void SceneUnloading(const Scene& /*scene*/) {}
    virtual void ApplicationPause(bool /*paused*/) {}
    // A long load inside a frame (a navigation bake) is this far (0..1); a window may show it.
    virtual void LoadProgress(float /*fraction*/) {}
};

using EngineModuleFactory = std::unique_ptr<EngineModule> (*)(Engine&);

struct EngineModuleInfo {
    std::string name;
    int order;
    EngineModuleFactory factory;
};

class EngineModules {
  public:
    static bool Register(const char* name, int order, EngineModuleFactory factory);
    static const std::vector<EngineModuleInfo>& All();
};

#define REGISTER_ENGINE_MODULE(Type, Order)                                              \
    [[maybe_unused]] static const bool deadcity_module_##Type = EngineModules::Register( \
        #Type, Order, [](Engine& e) -> std::unique_ptr<EngineModule> { return std::make_unique<Type>(e); })
