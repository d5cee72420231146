#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

class AI;
class FPSPlayer;
class GameObject;
class Transform;

// Prop that breaks apart when hit, or, as a gas prop, bursts into fire and stays standing without colliders.
// A normal prop's break broadcasts "Explode" to its hierarchy, where a MeshFracture flings its pieces.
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

    void Start() override;
    void OnEnable() override;

    void ApplyDamage(float damage);
    // A shot at a gas prop on the street layer: it bursts into fire instead of breaking apart.
    void ApplyDamageExplosive(float damage);
    // A blast or a car: break at once.
    void destroyobject();
    // A blast on the street layer: burst at once.
    void destroygasexplosion();
    // A grenade's touch: break or burst a tenth of a second later, even if the grenade has gone.
    void destroyobject2();

  private:
    void ResetIntact();
    void FindPlayer();
    void ExplosionNEW();
    void Burst();
    void SetCollidersEnabled(bool enabled);
    void ShowFire(bool show);
    Routine DelayedBreak();
    Routine delayexplosionheli();
};
