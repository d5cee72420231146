#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Transform;
class WheelCollider;

// One wheel of the motorbike.
struct MotorbikeWheel {
    Ref<::Transform> wheel;
    Ref<::Transform> axle;
    Ref<::WheelCollider> collider;
    Vector3 startPos;
    float rotation = 0.0f;
    float maxSteer = 0.0f;
    bool drive = false;
    float pos_y = 0.0f;

    // Creates the wheel collider of `wheel` on a new object under `base`, named after the wheel and the
    // counter, at the wheel's position with the base's rotation; `pos_y` is that object's local height.
    void SetWheelComponent(int wheelCounter, ::Transform* base, ::Transform* wheelMesh,
                           ::Transform* wheelAxle, bool driven, float maximumSteer, float localHeight);
};
