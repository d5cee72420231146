#include "game/framework/vehicles/VehicleDetector.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/FPSRigidBodyWalker.h"

REGISTER_COMPONENT(VehicleDetector, Behaviour) {
    FIELDS(rigid, rigid1);
}
