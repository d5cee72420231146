#include "game/cars/VCXTruckTrailer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/WheelCollider.h"
#include "game/cars/VCXCarControllerV2.h"

REGISTER_COMPONENT(VCXTruckTrailer, Behaviour) {
    FIELDS(carController, centerOfMass, wheelTransforms, wheelColliders, rotationValues);
}
