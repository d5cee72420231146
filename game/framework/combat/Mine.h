#pragma once

#include "game/framework/combat/ExplosionableObject.h"

// A mine that explodes on contact.
class Mine : public ::ExplosionableObject {
  public:
    static inline int MAX_MINE_NUMBER = 1;

    float counterBetweenExplosions = 2.0f;
    bool isWorking = true;
    float damageWhenExploding = 100.0f;
};
