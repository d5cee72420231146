#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Collider;
class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class PlayerWeapons;
class WeaponBehavior;

// Impact, tracer and explosion effects and impact sounds, one reused scene instance each.
class WeaponEffects : public Behaviour {
  public:
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<WeaponBehavior> WeaponBehaviorComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<GameObject> weaponObj;
    Ref<GameObject> dirtImpact;
    Ref<GameObject> metalImpact;
    Ref<GameObject> woodImpact;
    Ref<GameObject> waterImpact;
    Ref<GameObject> glassImpact;
    Ref<GameObject> fleshImpact;
    Ref<GameObject> stoneImpact;
    Ref<GameObject> explosion;
    Ref<GameObject> explosiongore;
    Ref<GameObject> money;
    Ref<GameObject> time;
    Ref<GameObject> bloodimpact;
    Ref<GameObject> bloodimpactNPC;
    int impactObjID = 0;
    Ref<GameObject> impactObj;
    Ref<GameObject> npcTracerParticles;
    Ref<GameObject> npc2TracerParticles;
    Ref<GameObject> playerTracerParticles;
    Ref<GameObject> tracerParticles;
    std::vector<int> dirtMarksID;
    std::vector<int> metalMarksID;
    std::vector<int> woodMarksID;
    std::vector<int> glassMarksID;
    std::vector<int> stoneMarksID;
    std::vector<int> dirtMarksMeleeID;
    std::vector<int> metalMarksMeleeID;
    std::vector<int> woodMarksMeleeID;
    int markObjID = 0;
    std::vector<Ref<AudioClip>> defaultImpactSounds;
    std::vector<Ref<AudioClip>> metalImpactSounds;
    std::vector<Ref<AudioClip>> woodImpactSounds;
    std::vector<Ref<AudioClip>> waterImpactSounds;
    std::vector<Ref<AudioClip>> glassImpactSounds;
    std::vector<Ref<AudioClip>> fleshImpactSounds;
    std::vector<Ref<AudioClip>> stoneImpactSounds;
    std::vector<Ref<AudioClip>> defaultImpactSoundsMelee;
    std::vector<Ref<AudioClip>> metalImpactSoundsMelee;
    std::vector<Ref<AudioClip>> woodImpactSoundsMelee;
    std::vector<Ref<AudioClip>> fleshImpactSoundsMelee;
    std::vector<Ref<AudioClip>> stoneImpactSoundsMelee;
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> fps;
    Ref<AudioClip> hitSound;
    float hitVolumeAmt = 1.0f;

    static constexpr float kPelletVolume = 0.2f;
    static constexpr float kAutomaticVolume = 0.8f;
    static constexpr float kImpactMinDistance = 3.0f;
    static constexpr float kImpactMaxDistance = 500.0f;
    static constexpr float kKidProgress = 0.1f;

    void Start() override;

    // The impact effect and sound of one hit, chosen by the tag of the hit collider's object.
    bool ImpactEffects(Collider* hitcol, const Vector3& hitPoint, bool NpcAttack, bool meleeAttack,
                       const Vector3& rayNormal);
    // The tracer of one player shot; `tracerDistSwim` is not used.
    void BulletTracers(const Vector3& direction, const Vector3& position, float tracerDist,
                       float tracerDistSwim, bool isPlayer);
    // The tracer of a non-player shot.
    void BulletTracers2(const Vector3& direction, const Vector3& position, float tracerDist,
                        float tracerDistSwim, bool isPlayer);
    void ExplosionEffect(const Vector3& position);

    // A single-instance effect starts over: switched off and on again.
    static void RestartEffect(GameObject* effect);
    // The explosion's own sound starts over: its audio source is switched off and on again.
    void RestartExplosionSound() const;

    // One row of the impact table.
    struct Surface;

  private:
    const Surface& SurfaceFor(const GameObject& target) const;
    void PickSound(const std::vector<Ref<AudioClip>>& list);
    void AddSlenderProgress() const;
    void HitBrian(GameObject& target) const;
    bool ShowsMetal(const GameObject& target) const;
    float ImpactVolume(bool NpcAttack) const;
    void PlaceTracer(GameObject* tracer, const Vector3& direction, const Vector3& position, float tracerDist);
};
