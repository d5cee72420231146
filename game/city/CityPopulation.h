#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "game/city/CityLayout.h"

class AI;
class CityMaterials;
class GameObject;

// The scene's object pool with its numbered pools and their templates (0 sound
// players, 16 grenades, 19–25 outbreak bosses, 26–30 outbreak zombies, 31 and 32
// the police, shells and arrows between), and the NPC spawners that draw from it,
// which stand round the player wherever the player goes.
class CityPopulation {
  public:
    static constexpr int kSoundPool = 0;
    static constexpr int kGrenadePool = 16;
    static constexpr int kArrowPool = 17;
    static constexpr int kFirstBossPool = 19;
    static constexpr int kFirstZombiePool = 26;
    static constexpr int kLastNpcPool = 30;
    // The police that the wanted level sends: the pistol tier and the machine-gun tier.
    static constexpr int kPistolPolicePool = 31;
    static constexpr int kMachineGunPolicePool = 32;

    // One kind of character template: its look, its hit points and the AI flag that makes it that kind.
    struct NpcKind {
        const char* name;
        Color color;
        float hitPoints;
        bool AI::*flag;
    };

    CityPopulation(const CityLayout& layout, CityMaterials& materials)
        : layout_(layout), materials_(materials) {}
    void Build(std::vector<GameObject*>& roots);

  private:
    GameObject* SoundPlayer(GameObject* parent);
    GameObject* Grenade(GameObject* parent);
    GameObject* Shell(GameObject* parent, int pool);
    GameObject* Arrow(GameObject* parent);
    GameObject* Npc(GameObject* parent, int pool);
    GameObject* Npc(GameObject* parent, const NpcKind& kind, float scale);
    void BuildSpawners(GameObject* parent);
    void BuildPoliceSpawners(GameObject* parent);

    const CityLayout& layout_;
    CityMaterials& materials_;
};
