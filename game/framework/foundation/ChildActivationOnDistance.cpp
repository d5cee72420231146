#include "game/framework/foundation/ChildActivationOnDistance.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ChildActivationOnDistance, Behaviour) {
    type.Field("workingDistanceForChilds", &ChildActivationOnDistance::workingDistanceForChilds)
        .Field("childList", &ChildActivationOnDistance::childList)
        .Field("jumpIndex", &ChildActivationOnDistance::jumpIndex)
        .Field("jump", &ChildActivationOnDistance::jump);
}
