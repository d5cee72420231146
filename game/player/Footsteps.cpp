/*
 * Picks and plays the sound of one footstep. FootstepSfx looks at the walker's state first; prone,
 * climbing and water have their own sets, and only a grounded step goes on to ChooseGroundClip.
 * That finds the surface by materialType or, on terrain, by the strongest texture layer under the
 * player, and leaves its choice in footStepClip and volumeAmt for Play. Start has to run first,
 * since it finds the walker and the terrain and creates the audio source.
 */
#include "game/player/Footsteps.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/TerrainSurface.h"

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

namespace {

// Counted from the walker's landStartTime: after a landing at 12.0 s, ground steps stay silent up
// to 12.3 s.
constexpr float kLandingQuiet = 0.3f;  // seconds after a landing without step sounds

// Returns null for an empty set, which Play ignores, so a state without clips is silent. The index
// needs Range's upper bound to be exclusive.
AudioClip* RandomClip(const std::vector<Ref<AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))].get();
}

}  // namespace

void Footsteps::Start() {
    playerObj = gameObject();
    FPSWalkerComponent = GetComponent<FPSRigidBodyWalker>();
    AudioSource* source = gameObject()->AddComponent<AudioSource>();
    source->spatialBlend = 0.0f;
    source->playOnAwake = false;
    aSource = source;
    // The active terrain is taken once. If there is none, a step with onTerrain set finds no
    // surface and the previous clip stays chosen.
    if (Terrain* active = Terrain::activeTerrain()) {
        terrain = active;
        terrainData = active->terrainData;
        terrainPos = active->transform()->position();
    }
}

void Footsteps::FootstepSfx() {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!walker) return;
    // The order of these checks is the priority: a prone player in water makes prone sounds. These
    // three states return before the grounded and landing checks, so neither of those silences
    // them.
    if (walker->prone) return Play(RandomClip(proneSteps), proneStepVol);
    if (walker->climbing) return Play(RandomClip(climbSounds), climbSoundVol);
    if (walker->inWater)
        return Play(RandomClip(waterSounds), walker->holdingBreath ? waterSoundVol * 0.5f : waterSoundVol);
    // A landing has its own clip; no step right after it, and none in the air.
    if (!walker->grounded || Time::time() <= walker->landStartTime + kLandingQuiet) return;
    // The result can be ignored because footStepClip and volumeAmt still hold the last valid
    // choice, or a null clip that Play skips.
    ChooseGroundClip();
    Play(footStepClip.get(), volumeAmt);
}

// An empty set keeps the previous clip, so the last step sound repeats.
bool Footsteps::ChooseGroundClip() {
    // The null clips pointer stands for no surface found and stays that way when onTerrain is set
    // without a terrain.
    Surface surface{nullptr, 0.0f};
    if (!onTerrain) {
        surface = SurfaceByName();
    } else if (terrain) {
        terrainIndex = GetTerrainTextureIndex(transform()->position());
        surface = SurfaceByTerrainIndex(terrainIndex);
    }
    if (!surface.clips || surface.clips->empty()) return false;
    // Clip and volume change together, after the checks, so a repeated clip keeps the volume that
    // belongs to it.
    footStepClip = RandomClip(*surface.clips);
    volumeAmt = surface.volume;
    return true;
}

// The match is exact and case-sensitive; any other name, including an empty one, gets the default
// set. The result points at the member vectors, so no clip list is copied.
Footsteps::Surface Footsteps::SurfaceByName() const {
    if (materialType == "Dirt") return {&dirtSteps, dirtStepVol};
    if (materialType == "Stone") return {&stoneSteps, stoneStepVol};
    if (materialType == "Grass") return {&grassSteps, grassStepVol};
    if (materialType == "Gravel") return {&gravelSteps, gravelStepVol};
    if (materialType == "Sand") return {&sandSteps, sandStepVol};
    if (materialType == "Wood") return {&woodSteps, woodStepVol};
    if (materialType == "Metal") return {&metalSteps, metalStepVol};
    return {&defaultSteps, defaultStepVol};
}

// Rows are searched from top to bottom and the first match wins, so an index used by two surfaces
// goes to the earlier one. With the header's defaults layer 0 belongs to all five and plays dirt.
// Wood and metal have no row and are reached by name alone.
Footsteps::Surface Footsteps::SurfaceByTerrainIndex(int index) const {
    struct Row {
        std::array<int, 3> indices;
        Surface surface;
    };
    const std::array<Row, 5> rows = {{
        {{dirtTerrainIndex1, dirtTerrainIndex2, dirtTerrainIndex3}, {&dirtSteps, dirtStepVol}},
        {{stoneTerrainIndex1, stoneTerrainIndex2, stoneTerrainIndex3}, {&stoneSteps, stoneStepVol}},
        {{grassTerrainIndex1, grassTerrainIndex2, grassTerrainIndex3}, {&grassSteps, grassStepVol}},
        {{gravelTerrainIndex1, gravelTerrainIndex2, gravelTerrainIndex3}, {&gravelSteps, gravelStepVol}},
        {{sandTerrainIndex1, sandTerrainIndex2, sandTerrainIndex3}, {&sandSteps, sandStepVol}},
    }};
    for (const Row& row : rows)
        for (int i : row.indices)
            if (i == index) return row.surface;
    return {&defaultSteps, defaultStepVol};
}

// The terrain's position is read at each lookup, so a world shift that moves the terrain is followed.
std::vector<float> Footsteps::GetTexturesAtPoint(const Vector3& worldPos) {
    // Without a terrain the weights are empty, and GetTerrainTextureIndex passes that empty list
    // on to DominantLayer.
    if (!terrain) return {};
    terrainPos = terrain->transform()->position();
    return TerrainSurface::TextureMixOn(*terrain, worldPos);
}

int Footsteps::GetTerrainTextureIndex(const Vector3& worldPos) {
    return TerrainSurface::DominantLayer(GetTexturesAtPoint(worldPos));
}

// A new step cuts off a step still sounding.
void Footsteps::Play(AudioClip* clip, float volume) {
    // Returning before the source is touched lets a step that is still sounding finish when there
    // is no new clip.
    if (!clip || !aSource) return;
    aSource->clip = clip;
    aSource->volume = volume;
    aSource->Play();
}
