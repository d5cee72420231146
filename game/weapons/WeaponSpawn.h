#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Puts a fresh copy of a weapon back a while after it was taken.
class WeaponSpawn : public Behaviour {
  public:
    Ref<GameObject> gunTemplate;
    float spawnTime = 30.0f;
    Ref<GameObject> gunInstance;
    float timeLeft = 0.0f;
};
