/*
 * Stores one wheel's settings and puts its collider on a separate object under the base, so the
 * visible mesh can spin and steer without turning the collider.
 */
#include "game/framework/vehicles/MotorbikeWheel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/WheelCollider.h"

REGISTER_STRUCT(MotorbikeWheel) {
    FIELDS(wheel, axle, collider, startPos, rotation, maxSteer, drive, pos_y);
}

void MotorbikeWheel::SetWheelComponent(int wheelCounter, ::Transform* base, ::Transform* wheelMesh,
                                       ::Transform* wheelAxle, bool driven, float maximumSteer,
                                       float localHeight) {
    wheel = wheelMesh;
    axle = wheelAxle;
    drive = driven;
    maxSteer = maximumSteer;
    pos_y = localHeight;
    // The axle's rest position, taken before anything moves it.
    if (axle) startPos = axle->localPosition();
    // Without a base or mesh the settings are kept but `collider` stays unset, so callers must
    // check it.
    if (!base || !wheelMesh) return;
    GameObject* holder =
        GameObject::Create(wheelMesh->gameObject()->name() + "_wheel_" + std::to_string(wheelCounter));
    holder->transform()->SetParent(base, false);
    // The base's rotation lines the collider up with the bike, however the mesh itself is turned.
    holder->transform()->SetPositionAndRotation(wheelMesh->position(), base->rotation());
    collider = holder->AddComponent<::WheelCollider>();
}
