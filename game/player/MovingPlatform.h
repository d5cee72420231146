#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Transform;
struct Collision;

// Platform moving back and forth on a diagonal course whose z is bounded by the two ends, every frame.
class MovingPlatform : public Behaviour {
  public:
    Ref<Transform> pointA;
    Ref<Transform> pointB;
    float speed = 1.0f;
    float direction = 1.0f;
    Ref<Transform> myTransform;

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

  private:
    Routine Travel();
    void TurnAtTheEnds();
};
