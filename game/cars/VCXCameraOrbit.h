/*
 * Declares a component that holds the target, distance, turn speeds and pitch limits of a view
 * circling a car, worked through Start and LateUpdate.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Orbit view around the driven car.
class VCXCameraOrbit : public ::Behaviour {
  public:
    Ref<::Transform> target;
    float distance = 10.0f;
    float xSpeed = 250.0f;
    float ySpeed = 120.0f;
    float yMinLimit = 0.0f;
    float yMaxLimit = 80.0f;
    float x = 0.0f;
    float y = 0.0f;

    void Start() override;
    void LateUpdate() override;

    static float ClampAngle(float angle, float min, float max);
};
