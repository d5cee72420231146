#include "game/city/traffic/MaterialRandomizer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

REGISTER_COMPONENT(traffic::MaterialRandomizer, Behaviour) {
    FIELDS(materialList);
}
