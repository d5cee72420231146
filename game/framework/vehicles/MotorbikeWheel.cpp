#include "game/framework/vehicles/MotorbikeWheel.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/WheelCollider.h"

REGISTER_STRUCT(MotorbikeWheel) {
    type.Field("wheel", &MotorbikeWheel::wheel)
        .Field("axle", &MotorbikeWheel::axle)
        .Field("collider", &MotorbikeWheel::collider)
        .Field("startPos", &MotorbikeWheel::startPos)
        .Field("rotation", &MotorbikeWheel::rotation)
        .Field("maxSteer", &MotorbikeWheel::maxSteer)
        .Field("drive", &MotorbikeWheel::drive)
        .Field("pos_y", &MotorbikeWheel::pos_y);
}
