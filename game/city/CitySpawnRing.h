#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Keeps the city's spawn points round the player: the object that holds them stands where the player
// stands (turning with nothing), so each spawn point keeps its offset from the player.
class CitySpawnRing : public Behaviour {
  public:
    Ref<Transform> target;

    void Start() override;
    void LateUpdate() override;
};
