/*
 * Declares the part that spins a wheel while the vehicle above it moves along its lane.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

class GenericTrafficVehicle;

// Rolls a wheel of the simple body.
class CarTrafficVehicleWheelsRotator : public ::Behaviour {
  public:
    bool forward = false;
    Ref<::GenericTrafficVehicle> actualGenericTrafficVehicle;
    // The wheel's rotation at Start, on which each frame's roll is built.
    Quaternion baseLocalRotation;
    float rotationX = 0.0f;

    void Start() override;
    void Update() override;
};
