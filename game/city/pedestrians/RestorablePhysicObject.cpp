#include "game/city/pedestrians/RestorablePhysicObject.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

REGISTER_COMPONENT(RestorablePhysicObject, Behaviour) {
    type.Field("basePosition", &RestorablePhysicObject::basePosition)
        .Field("baseRotation", &RestorablePhysicObject::baseRotation)
        .Field("actualRigidbody", &RestorablePhysicObject::actualRigidbody);
}
