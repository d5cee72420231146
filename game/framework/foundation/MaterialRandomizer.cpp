#include "game/framework/foundation/MaterialRandomizer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

REGISTER_COMPONENT(foundation::MaterialRandomizer, Behaviour) {
    FIELDS(materialList);
}
