#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

class GameObject;
class InputControl;
class Transform;

// The view's yaw and pitch on the look pivot above the main camera.
class SmoothMouseLook : public Behaviour {
  public:
    Ref<InputControl> InputComponent;
    Ref<GameObject> playerObj;
    float sensitivity = 4.0f;
    float sensitivityAmt = 4.0f;
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float minimumY = -85.0f;
    float maximumY = 85.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    Quaternion xQuaternion;
    Quaternion yQuaternion;
    Quaternion originalRotation;
    float inputY = 0.0f;
    float horizontalDelta = 0.0f;
    float smoothSpeed = 0.35f;
    float playerMovedTime = 0.0f;
    Ref<Transform> myTransform;
    float recoilX = 0.0f;
    float recoilY = 0.0f;
    bool dzAiming = false;
    bool invertVerticalLook = false;
    bool thirdPerson = false;
    bool tpIdleCamRotate = false;

    void Start() override;
    void Update() override;

    // The angle reduced modulo 360 keeping its sign (-359..359), then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);

  private:
    void FoldRecoil(float lookX, float lookY, float scale);
    void TurnPivot(float ts, float sdt);
};
