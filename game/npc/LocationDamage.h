#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class AI;
struct Collision;
class GameObject;
class Transform;

// A body-part collider that passes its hits to the character.
class LocationDamage : public Behaviour {
  public:
    Ref<AI> AIComponent;
    float damageForce = 2.75f;
    float damageMultiplier = 1.0f;
    bool brian = false;
    Ref<GameObject> scream;
    bool screamState = false;
    Ref<Transform> myTransform;
    Ref<Rigidbody> thisRigidBody;
    bool granny = false;
    float sloMoKillChance = 0.0f;
    float sloMoTime = 0.9f;

    static constexpr float kGoreDamage = 300.0f;
    static constexpr float kColliderOffTime = 3.0f;

    void OnEnable() override;
    // Parts of a living character stop colliding with the parts of a dead one.
    void OnCollisionEnter(const Collision& collision) override;

    // Passes the hit on to the character unchanged, with this part's body and force.
    void ApplyDamage(float damage, const Vector3& attackDir, const Vector3& attackerPos, Transform* attacker,
                     bool isPlayer, bool isExplosion);
    // The gore hit of a body part.
    void hitbrian();
    Routine enablecollider();
};
