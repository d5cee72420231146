#include "game/city/pedestrians/RestorablePhysicObject.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

REGISTER_COMPONENT(RestorablePhysicObject, Behaviour) {
    FIELDS(basePosition, baseRotation, actualRigidbody);
}
