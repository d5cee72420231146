/*
 * Holds the sound sets and volumes for each surface and player state, together with the last
 * ground sound chosen. FootstepSfx plays from them; the landing clips and foliage rustles are
 * stored here for other components to use.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Terrain.h"
#include "engine/terrain/TerrainData.h"

class FPSRigidBodyWalker;
class GameObject;

// Step, landing and rustle sounds chosen by the surface under the player.
class Footsteps : public Behaviour {
  public:
    // Terrain layer numbers that count as dirt, up to three; the other surfaces below follow the
    // same pattern. Give each surface its own numbers, because a shared one goes to the first
    // surface in the order dirt, stone, grass, gravel, sand.
    int dirtTerrainIndex1 = 0;
    int dirtTerrainIndex2 = -1;
    int dirtTerrainIndex3 = -1;
    std::vector<Ref<AudioClip>> dirtSteps;
    float dirtStepVol = 1.0f;
    int stoneTerrainIndex1 = 0;
    int stoneTerrainIndex2 = -1;
    int stoneTerrainIndex3 = -1;
    std::vector<Ref<AudioClip>> stoneSteps;
    float stoneStepVol = 1.0f;
    int grassTerrainIndex1 = 0;
    int grassTerrainIndex2 = -1;
    int grassTerrainIndex3 = -1;
    std::vector<Ref<AudioClip>> grassSteps;
    float grassStepVol = 1.0f;
    int gravelTerrainIndex1 = 0;
    int gravelTerrainIndex2 = -1;
    int gravelTerrainIndex3 = -1;
    std::vector<Ref<AudioClip>> gravelSteps;
    float gravelStepVol = 1.0f;
    int sandTerrainIndex1 = 0;
    int sandTerrainIndex2 = -1;
    int sandTerrainIndex3 = -1;
    std::vector<Ref<AudioClip>> sandSteps;
    float sandStepVol = 1.0f;
    std::vector<Ref<AudioClip>> woodSteps;
    float woodStepVol = 1.0f;
    std::vector<Ref<AudioClip>> metalSteps;
    float metalStepVol = 1.0f;
    std::vector<Ref<AudioClip>> defaultSteps;
    float defaultStepVol = 1.0f;
    std::vector<Ref<AudioClip>> proneSteps;
    float proneStepVol = 1.0f;
    std::vector<Ref<AudioClip>> climbSounds;
    float climbSoundVol = 1.0f;
    std::vector<Ref<AudioClip>> waterSounds;
    float waterSoundVol = 1.0f;
    // FootstepSfx doesn't play these landing clips; the walker's landfx is set from them according
    // to the ground tag.
    Ref<AudioClip> dirtLand;
    Ref<AudioClip> metalLand;
    Ref<AudioClip> woodLand;
    Ref<AudioClip> waterLand;
    Ref<AudioClip> stoneLand;
    // Read by FoliageRustle: the clips at each trigger, the volume once when it starts.
    std::vector<Ref<AudioClip>> foliageRustles;
    float foliageRustleVol = 1.0f;
    // Surface name such as "Dirt" or "Wood", used while onTerrain is false.
    std::string materialType;
    // When true the texture layer under the player decides the surface and materialType is
    // ignored.
    bool onTerrain = false;
    Ref<GameObject> playerObj;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<AudioSource> aSource;
    Ref<Terrain> terrain;
    Ref<TerrainData> terrainData;
    Vector3 terrainPos;
    int terrainIndex = 0;
    // The last ground choice, kept with volumeAmt between steps and played again when the current
    // surface has no clips.
    Ref<AudioClip> footStepClip;
    float volumeAmt = 1.0f;

    void Start() override;

    // One step sound, chosen by the player's state and the surface underfoot.
    void FootstepSfx();
    // The splat weights and the dominant layer under a world position, on the terrain taken at start.
    std::vector<float> GetTexturesAtPoint(const Vector3& worldPos);
    int GetTerrainTextureIndex(const Vector3& worldPos);

  private:
    // A borrowed view of one of the member clip lists with its volume. It owns nothing and must
    // not outlive the component; null clips mean that no surface was found.
    struct Surface {
        const std::vector<Ref<AudioClip>>* clips;
        float volume;
    };
    Surface SurfaceByName() const;
    Surface SurfaceByTerrainIndex(int index) const;
    // Returns false, leaving footStepClip and volumeAmt unchanged, when no surface is found or its
    // set is empty.
    bool ChooseGroundClip();
    void Play(AudioClip* clip, float volume);
};
