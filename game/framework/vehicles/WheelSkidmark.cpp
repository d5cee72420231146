#include "game/framework/vehicles/WheelSkidmark.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/WheelCollider.h"
#include "game/framework/vehicles/CarController.h"
#include "game/framework/vehicles/Skidmark.h"

REGISTER_COMPONENT(WheelSkidmark, Behaviour) {
    FIELDS(skidmarksTemplate, forceManualValues, startSlipValue, skidmarks, lastSkidmark, wheel_col,
           parentCarController, SkidMarkCreator);
}
