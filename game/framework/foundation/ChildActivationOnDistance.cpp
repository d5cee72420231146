#include "game/framework/foundation/ChildActivationOnDistance.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ChildActivationOnDistance, Behaviour) {
    FIELDS(workingDistanceForChilds, childList, jumpIndex, jump);
}
