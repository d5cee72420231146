#include "game/city/pedestrians/MaterialRandomizer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

REGISTER_COMPONENT(pedestrians::MaterialRandomizer, Behaviour) {
    type.Field("materialList", &pedestrians::MaterialRandomizer::materialList);
}
