#include "game/framework/vehicles/WheelSkidmark.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/WheelCollider.h"
#include "game/framework/vehicles/CarController.h"
#include "game/framework/vehicles/Skidmark.h"

REGISTER_COMPONENT(WheelSkidmark, Behaviour) {
    type.Field("skidmarksTemplate", &WheelSkidmark::skidmarksTemplate)
        .Field("forceManualValues", &WheelSkidmark::forceManualValues)
        .Field("startSlipValue", &WheelSkidmark::startSlipValue)
        .Field("skidmarks", &WheelSkidmark::skidmarks)
        .Field("lastSkidmark", &WheelSkidmark::lastSkidmark)
        .Field("wheel_col", &WheelSkidmark::wheel_col)
        .Field("parentCarController", &WheelSkidmark::parentCarController)
        .Field("SkidMarkCreator", &WheelSkidmark::SkidMarkCreator);
}
