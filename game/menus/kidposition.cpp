#include "game/menus/kidposition.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(kidposition, Behaviour) {
    FIELDS(kid, kid2, kid3, kid4);
}
