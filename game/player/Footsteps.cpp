#include "game/player/Footsteps.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSRigidBodyWalker.h"

REGISTER_COMPONENT(Footsteps, Behaviour) {
    FIELDS(dirtTerrainIndex1, dirtTerrainIndex2, dirtTerrainIndex3, dirtSteps, dirtStepVol,
           stoneTerrainIndex1, stoneTerrainIndex2, stoneTerrainIndex3, stoneSteps, stoneStepVol,
           grassTerrainIndex1, grassTerrainIndex2, grassTerrainIndex3, grassSteps, grassStepVol,
           gravelTerrainIndex1, gravelTerrainIndex2, gravelTerrainIndex3, gravelSteps, gravelStepVol,
           sandTerrainIndex1, sandTerrainIndex2, sandTerrainIndex3, sandSteps, sandStepVol, woodSteps,
           woodStepVol, metalSteps, metalStepVol, defaultSteps, defaultStepVol, proneSteps, proneStepVol,
           climbSounds, climbSoundVol, waterSounds, waterSoundVol, dirtLand, metalLand, woodLand, waterLand,
           stoneLand, foliageRustles, foliageRustleVol, materialType, onTerrain, playerObj,
           FPSWalkerComponent, aSource, terrain, terrainData, terrainPos, terrainIndex, footStepClip,
           volumeAmt);
}
