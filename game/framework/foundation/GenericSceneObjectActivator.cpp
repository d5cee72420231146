#include "game/framework/foundation/GenericSceneObjectActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericSceneObjectActivator, Behaviour) {
    FIELDS(sceneObjectsToActivateList);
}
