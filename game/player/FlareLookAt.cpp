#include "game/player/FlareLookAt.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(FlareLookAt, Behaviour) {
    FIELDS(canCompute, cam);
}
