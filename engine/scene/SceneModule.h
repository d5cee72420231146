#pragma once

#include "engine/core/EngineModule.h"

// The scene manager's part of the frame: asynchronous resource loads finish
// and a requested scene load happens after the frame's deferred destroys.
class SceneModule : public EngineModule {
  public:
    explicit SceneModule(Engine& engine) : engine_(engine) {}
    void AfterDestroys() override;

  private:
    Engine& engine_;
};
