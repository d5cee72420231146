#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Base of the framework's car, motorbike, helicopter and plane.
class GenericVehicleController : public ::Behaviour {
  public:
    enum class cVehicleControllerType { car, motorbike, copter, plane, boat };

    ::GenericVehicleController::cVehicleControllerType VehicleControllerType =
        ::GenericVehicleController::cVehicleControllerType::car;
    bool useSuperEasySettings = true;
    float superSpeedSettings_torqueMultiplier = 9.0f;
    float superSpeedSettings_speedMultiplier = 1.25f;
    float superSpeedSettings_maxSpeed = 40.0f;
    float superSpeedSettings_maximunSteerAngle = 30.0f;
    // The follow camera's field of view for this vehicle.
    int FOV = 45;
    float minCameraDistance = 5.0f;
    // Added by the follow camera to its current camera type's values.
    float minHeightOffset = 0.0f;
    float maxHeightOffset = 0.0f;
    float distanceOffset = 0.0f;
    float heightDampingOffset = 0.0f;
    float rotationDampingOffset = 0.0f;
    float lateralDistanceOffset = 0.0f;
    Ref<::Transform> CameraFocusPoint;

    virtual bool GetCameraUpdateAllowed() { return true; }
    virtual void AwakeExtended() {}

    // CameraFocusPoint when set, else the vehicle's own transform.
    ::Transform* GetCameraFocusPoint() const;
    bool GetFixedCameraUpdate() const { return VehicleControllerType != cVehicleControllerType::motorbike; }

    void Awake() override;

  private:
    void CreateCameraAdapter();
};
