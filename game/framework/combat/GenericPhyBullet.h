#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericWeaponBase.h"

class GenericWeapon;
class MainCharacter;
class Transform;

// A physical bullet.
class GenericPhyBullet : public ::GenericWeaponBase {
  public:
    Vector3 lastPosition;
    float lifeTime = 0.0f;
    float timeBeforeShowing = 0.0f;
    Ref<::GenericWeapon> linkedWeapon;
    Ref<::Transform> Weapon_Bullet;
    float maxRayCastDistance = 900.0f;

    static constexpr float kMass = 0.001f;
    static constexpr float kSpeed = 90.0f;
    // Life left after a collision whose hit ray found nothing.
    static constexpr float kLifeAfterCollision = 0.25f;
    // Keeps the travel direction defined when the bullet stands still.
    static constexpr float kUpBias = 0.001f;

    ::GenericWeapon* LinkedWeapon() const { return linkedWeapon.get(); }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnterExtended(const Collision& col) override;

    // Fires this already active bullet from the shooter's current weapon.
    void ShootBullet(::MainCharacter* shooter, ::GenericWeapon* weapon, float life, float dispersionFactor,
                     const Quaternion& rotation);

  private:
    // Pooled bullets are fired in the call that activates them, before their Start: prepare at creation.
    void PrepareOnce();
    Vector3 FireDirection(::MainCharacter* shooter, ::Transform* launch, float dispersionFactor) const;
    void CastHitRay();
    void SetModelVisible(bool visible);
    Vector3 TravelDirection() const;

    bool prepared_ = false;
};
