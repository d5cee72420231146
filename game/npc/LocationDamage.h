#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class AI;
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

    // minimal until the damage code lands
    void ApplyDamage(float damage, const Vector3& attackDir, const Vector3& attackerPos, Transform* attacker,
                     bool isPlayer, bool isExplosion);
    // end of the minimal block
};
