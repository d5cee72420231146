#include "game/npc/AppleFall.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(AppleFall, Behaviour) {
    FIELDS(myTransform);
}
