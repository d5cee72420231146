#include "game/menus/kidposition.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(kidposition, Behaviour) {
    type.Field("kid", &kidposition::kid)
        .Field("kid2", &kidposition::kid2)
        .Field("kid3", &kidposition::kid3)
        .Field("kid4", &kidposition::kid4);
}
