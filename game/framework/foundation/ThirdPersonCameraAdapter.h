/*
 * Declares an adapter whose counter links its two callbacks: contacts fill it, and the frame
 * update spends it.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class GenericVehicleCamera;
class Transform;

// Trigger volume behind a vehicle that notices obstacles in front of the camera.
class ThirdPersonCameraAdapter : public ::Behaviour {
  public:
    Ref<::Transform> cameraTransform;
    float nearestZPosition = -0.1f;
    float adaptationSpeed = 4.0f;
    // The camera's resting place in local space, to which it returns once nothing is behind it.
    Vector3 basePosition;
    // Seconds for which the last obstacle still counts; zero or less means the way is clear.
    float somethingBehindCounter = 0.0f;
    Ref<::GenericVehicleCamera> actualCamera;

    void Awake() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;

  private:
    bool IgnoredByVehicleCamera(Collider& other) const;
    bool IgnoredByCharacterCamera(Collider& other) const;
};
