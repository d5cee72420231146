/*
 * Copies one row of a four-row table onto the Terrain on the same object, once, in Start. The
 * static detail level picks the row, so it must be set before Start runs; a later change is not
 * picked up here.
 */
#include "game/framework/combat/BasicTerrainSetup.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Terrain.h"
#include "engine/services/Debug.h"
#include "game/framework/combat/GenericSceneConfiguration.h"

REGISTER_COMPONENT(BasicTerrainSetup, Behaviour) {}

namespace {

struct TerrainDetail {
    float detailDistance;
    float detailDensity;
    float treeDistance;
};

// By detail level 0 to 3; other levels leave the terrain as it is.
constexpr std::array<TerrainDetail, 4> kDetailByLevel = {{
    {250.0f, 0.1f, 200.0f},
    {150.0f, 0.05f, 150.0f},
    {50.0f, 0.025f, 50.0f},
    {0.0f, 0.0f, 0.0f},
}};

}  // namespace

void BasicTerrainSetup::Start() {
    auto* terrain = GetComponent<Terrain>();
    if (!terrain) {
        Debug::Log("NOTE -> BasicTerrainSetup is only for terrains");
        return;
    }
    const int level = GenericSceneConfiguration::DEFAULT_DETAIL_LEVEL;
    // Checked as a signed int before the cast: -1 would turn into a huge index, and 4 is one past
    // the last row.
    if (level < 0 || level >= static_cast<int>(kDetailByLevel.size())) return;
    const TerrainDetail& detail = kDetailByLevel[static_cast<size_t>(level)];
    terrain->detailObjectDistance = detail.detailDistance;
    terrain->detailObjectDensity = detail.detailDensity;
    terrain->treeDistance = detail.treeDistance;
}
