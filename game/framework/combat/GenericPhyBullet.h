#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericWeaponBase.h"

class GenericWeapon;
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
};
