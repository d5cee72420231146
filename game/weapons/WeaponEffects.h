/*
 * Declares the component's state: references to the player and weapon, the scene objects used as
 * effects, the clip lists per surface, and the results of the latest hit. Effects are referenced,
 * not created per shot, so two hits with the same effect share one object. The references may be
 * null, and the code tests them before use.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// Names are enough here because the class only holds Refs to these types; the source file includes
// the full definitions.
class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class PlayerWeapons;
class WeaponBehavior;

// Impact, tracer and explosion effects and impact sounds, one reused scene instance each.
class WeaponEffects : public Behaviour {
  public:
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    // Copy of the current weapon held by PlayerWeaponsComponent; it changes only when Start or
    // ImpactEffects copies it again.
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
    // Start redirects this to metalImpact when the stored blood setting is 0.
    Ref<GameObject> bloodimpact;
    Ref<GameObject> bloodimpactNPC;
    int impactObjID = 0;
    // Refers to one of the effect objects above, as chosen by the latest hit.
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
    // Shared by "Dirt" and by every tag without a row of its own.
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
    // Survives between hits and is replaced only when a list yields a new clip.
    Ref<AudioClip> hitSound;
    float hitVolumeAmt = 1.0f;

    // minimal until the damage code lands
    void BulletTracers2(const Vector3& direction, const Vector3& position, float tracerDist,
                        float tracerDistSwim, bool isPlayer);
    // end of the minimal block
};
