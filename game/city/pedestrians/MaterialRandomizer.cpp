#include "game/city/pedestrians/MaterialRandomizer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

REGISTER_COMPONENT(pedestrians::MaterialRandomizer, Behaviour) {
    FIELDS(materialList);
}
