/*
 * Looks up the Terrain on its own object once at start and keeps it; on other objects it only logs
 * a note.
 */
#include "game/framework/combat/TerrainConfigurator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Terrain.h"
#include "engine/services/Debug.h"

REGISTER_COMPONENT(TerrainConfigurator, Behaviour) {
    FIELDS(actualTerrain);
}

void TerrainConfigurator::Start() {
    actualTerrain = GetComponent<Terrain>();
    if (!actualTerrain) Debug::Log("NOTE: TerrainConfigurator script is valid only for terrains");
}
