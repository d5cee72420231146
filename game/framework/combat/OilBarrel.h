#pragma once

#include "engine/core/Ref.h"
#include "game/framework/combat/ExplosionableObject.h"

class GameObject;

// A barrel that burns when shot, then explodes.
class OilBarrel : public ::ExplosionableObject {
  public:
    static inline int MAX_OIL_BARREL_NUMBER = 1;

    Ref<::GameObject> fireParticle;
    Ref<::GameObject> fireParticleInstanciated;
    float counterBetweenExplosions = 2.0f;
    bool isWorking = true;
    float damageWhenExploding = 100.0f;
    float life = 100.0f;
    float lifeVariationSpeed = 10.0f;
    bool onFire = false;
};
