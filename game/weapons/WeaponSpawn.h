#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// A weapon spawn point: places a copy of its pick-up on the first frame and a new one spawnTime seconds
// after the copy was taken, never while the copy still exists.
class WeaponSpawn : public Behaviour {
  public:
    Ref<GameObject> gunTemplate;
    float spawnTime = 30.0f;
    Ref<GameObject> gunInstance;
    float timeLeft = 0.0f;

    void Start() override;
    void Update() override;
};
