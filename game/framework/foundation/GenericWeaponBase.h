#pragma once

#include "game/framework/foundation/GenericKiller.h"

// A framework weapon or projectile.
class GenericWeaponBase : public ::GenericKiller {
  public:
    // A kill by this weapon may burst the body into pieces.
    bool MeatExplosionAllowed = true;
    // A kill by this weapon may add an extra explosion push.
    bool ExplosionExtraForceAllowed = false;
};
