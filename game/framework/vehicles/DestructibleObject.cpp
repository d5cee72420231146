#include "game/framework/vehicles/DestructibleObject.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_COMPONENT(DestructibleObject, Behaviour) {
    type.Field("mainCarBody", &DestructibleObject::mainCarBody)
        .Field("autodetachablePart", &DestructibleObject::autodetachablePart)
        .Field("fragilityMultiplier", &DestructibleObject::fragilityMultiplier)
        .Field("maxMoveDelta", &DestructibleObject::maxMoveDelta)
        .Field("maxCollisionStrength", &DestructibleObject::maxCollisionStrength)
        .Field("YforceDamp", &DestructibleObject::YforceDamp)
        .Field("demolutionRange", &DestructibleObject::demolutionRange)
        .Field("impactDirManipulator", &DestructibleObject::impactDirManipulator)
        .Field("damageLevel", &DestructibleObject::damageLevel)
        .Field("minimunDamageIncrementToBeConsidered",
               &DestructibleObject::minimunDamageIncrementToBeConsidered)
        .Field("basePosition", &DestructibleObject::basePosition)
        .Field("baseRotation", &DestructibleObject::baseRotation)
        .Field("meshFilterList", &DestructibleObject::meshFilterList)
        .Field("sqrDemRange", &DestructibleObject::sqrDemRange)
        .Field("destroyed", &DestructibleObject::destroyed)
        .Field("carControllerParent", &DestructibleObject::carControllerParent);
}
