#include "game/framework/combat/SimpleFaceCamera.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(SimpleFaceCamera, Behaviour) {
    FIELDS(fixedRotation);
}
