#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class PlayerWeapons;
class Transform;
class WeaponBehavior;

// An ejected shell from its pool: it spins, sounds once when it first lands and goes back to its pool
// after a short life.
class ShellEjection : public Behaviour {
  public:
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<Transform> myTransform;
    Ref<WeaponBehavior> WeaponBehaviorComponent;
    Ref<Rigidbody> RigidbodyComponent;
    Ref<GameObject> playerObj;
    bool dzAiming = false;
    Ref<Rigidbody> PlayerRigidbodyComponent;
    Ref<GameObject> gunObj;
    int RBPoolIndex = 0;
    std::vector<Ref<AudioClip>> shellSounds;
    bool soundState = true;
    float shellRotateUp = 0.0f;
    float shellRotateSide = 0.0f;
    float rotateAmt = 0.0f;
    float shellDuration = 0.0f;
    float startTime = 0.0f;
    float shellRemovalTime = 0.0f;

    static constexpr float kShellLife = 0.75f;
    static constexpr float kLandingVolume = 0.75f;

    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Arms the shell for one ejection: its spin, its landing sound and its return to the pool.
    void InitializeShell();
};
