#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class AI;
class FPSPlayer;
class GameObject;
class Transform;

// Prop that breaks apart or bursts into fire when hit.
class BreakableObject : public Behaviour {
  public:
    float hitPoints = 150.0f;
    bool broken = false;
    bool gasexplosive = false;
    bool gasexplosivevip = false;
    Ref<GameObject> vip;
    Ref<Transform> myTransform;
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> fps;
    Ref<ParticleSystem> breakParticles;
    Ref<AI> AIComponent;
    bool robot = false;
    float sloMoKillChance = 0.5f;

    // minimal until the explosives land: a normal break at 0 hit points, a gas prop bursts into fire.
    void ApplyDamage(float damage);
    void ApplyDamageExplosive(float damage);
};
