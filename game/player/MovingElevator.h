#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

class Transform;
struct Collision;

// Lift moving up and down between its start height and the height of `pointB`, every frame for ever.
class MovingElevator : public Behaviour {
  public:
    Ref<Transform> pointB;
    Vector3 pointA;
    float speed = 1.0f;
    float direction = 1.0f;
    Ref<Transform> myTransform;

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

  private:
    Routine Travel();
    void TurnAtTheEnds();
};
