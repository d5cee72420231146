#include "game/framework/vehicles/MotorbikeWheel.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/WheelCollider.h"

REGISTER_STRUCT(MotorbikeWheel) {
    FIELDS(wheel, axle, collider, startPos, rotation, maxSteer, drive, pos_y);
}
