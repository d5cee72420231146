#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/services/KeyCode.h"

class GenericVehicleController;
class Transform;

// Follow camera of the framework vehicle being driven.
class GenericVehicleCamera : public ::Behaviour {
  public:
    enum class CameraType { normal, lateral, flying, specialFixed, extraClose };

    static inline const Vector3 CAMERA_FOCUS_POINT_BASE = Vector3(0.0f, 2.0f, -2.0f);
    // The camera started last.
    static inline Ref<::GenericVehicleCamera> Singleton;

    KeyCode cameraKeyCode = ::KeyCode::C;
    Ref<::GenericVehicleController> vehicleController;
    bool allowCameraAdapter = true;
    ::GenericVehicleCamera::CameraType cameraType = ::GenericVehicleCamera::CameraType::normal;
    float minHeight = 0.0f;
    float maxHeight = 2.0f;
    float height = 1.0f;
    Ref<::Transform> target;
    float distance = 7.0f;
    float lateralDistance = 0.0f;
    float heightDamping = 9.0f;
    float rotationDamping = 9.0f;
    Vector3 focusPointBase = CAMERA_FOCUS_POINT_BASE;
    float focusPercetange = 1.0f;
    bool rotationAllowed = false;
    Vector3 actualRotation;
    Vector3 extraRotationTarget;
    Vector3 extraRotationActual;
    float timeBeforeDetectCameraCollisions = 2.0f;
    float somethingCollidingWithCameraCounter = 0.0f;
    float finalDistance = 0.0f;

    virtual void StartExtended() {}
    virtual void FixedUpdateExtended() {}

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    // One follow step; a factor of 1 or more lands on the wanted pose, so 9999 snaps the camera.
    void NormalUpdate(float actualTime);
    void WarnSomethingCollidingWithCameraCounter() { somethingCollidingWithCameraCounter = 0.5f; }

  private:
    // The player's input of one frame, kept until a follow step uses it: the follow steps run in the
    // physics step, which a frame may run several times or not at all.
    struct FrameInput {
        int cameraChanges = 0;
        float scroll = 0.0f;
        float mouseX = 0.0f;
        float mouseY = 0.0f;
    };

    void LatchFrameInput();
    void HandleCameraType(int cameraChanges);
    void Follow(::Transform* focus, float actualTime);
    bool FollowsInPhysicsStep() const;

    FrameInput pendingInput_;
    int latchedFrame_ = -1;
};
