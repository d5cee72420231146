/*
 * Declares a camera behaviour that flies by held keys, with its speeds and its running state kept
 * in public fields.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Free-flying debug camera.
class GenericFlyingCamera : public ::Behaviour {
  public:
    float mainSpeed = 100.0f;
    float shiftAdd = 250.0f;
    float maxShift = 1000.0f;
    float camSens = 0.25f;
    Vector3 lastMouse = Vector3(255.0f, 255.0f, 255.0f);
    float totalRun = 1.0f;

    void Update() override;

  private:
    Vector3 KeyDirection() const;
};
