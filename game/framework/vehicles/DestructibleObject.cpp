#include "game/framework/vehicles/DestructibleObject.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_COMPONENT(DestructibleObject, Behaviour) {
    FIELDS(mainCarBody, autodetachablePart, fragilityMultiplier, maxMoveDelta, maxCollisionStrength,
           YforceDamp, demolutionRange, impactDirManipulator, damageLevel,
           minimunDamageIncrementToBeConsidered, basePosition, baseRotation, meshFilterList, sqrDemRange,
           destroyed, carControllerParent);
}
