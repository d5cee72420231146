#pragma once

#include <functional>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

class Animation;
class Animator;
class Engine;
class GameObject;

// Samples every enabled Animation and Animator once a frame, after
// LateUpdate, with the scaled frame time.
class AnimationSystem : public EngineModule {
  public:
    explicit AnimationSystem(Engine& engine);
    static AnimationSystem* Get();

    void Add(Animation* animation);
    void Remove(Animation* animation);
    void Add(Animator* animator);
    void Remove(Animator* animator);

    void AfterUpdate() override;
    // Advances everything by `dt` seconds (AfterUpdate passes Time::deltaTime).
    void Step(float dt);

    // Whether an object is seen by a camera, for animators that cull; unset, everything counts as seen.
    std::function<bool(const GameObject*)> isVisible;

  private:
    std::vector<Ref<Animation>> animations_;
    std::vector<Ref<Animator>> animators_;
};
