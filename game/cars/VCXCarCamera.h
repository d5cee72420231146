#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Camera;
class GameObject;
class Rigidbody;
class Transform;

// Chase and rear view of the driven car; the object's first child carries a listener.
class VCXCarCamera : public ::Behaviour {
  public:
    Ref<::Transform> playerCar;
    Ref<::GameObject> camplayer;
    Ref<::GameObject> camweaponplayer;
    Ref<::GameObject> touchControlsRig;
    Ref<::GameObject> canvas;
    Ref<::GameObject> FPScamera;
    Ref<::Rigidbody> playerRigid;
    Ref<::Camera> cam;
    float distance = 6.0f;
    float height = 2.0f;
    // Follow smoothing values; the smoothing itself never runs.
    float heightOffset = 0.75f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    bool useSmoothRotation = true;
    float minimumFOV = 50.0f;
    float maximumFOV = 70.0f;
    float maximumTilt = 15.0f;
    float tiltAngle = 0.0f;
    bool caron = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    // The driver asks for the view behind the car: the rear-view button, or reversing on a hard brake.
    bool RearViewWanted() const;
    // Rear view: from ahead of the car, looking back; `parent` is the car (the rig is its child).
    static void PlaceRearView(Transform* rig, const Transform* car, float distance, float height);
};
