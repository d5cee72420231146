#include "game/framework/combat/TerrainConfigurator.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Terrain.h"

REGISTER_COMPONENT(TerrainConfigurator, Behaviour) {
    FIELDS(actualTerrain);
}
