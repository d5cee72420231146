#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Collider;
class FPSPlayer;
class GameObject;

// Trigger volume that switches the spawn set: while the player is inside, the spawners use their
// second positions (FPSPlayer.spawn2).
class changespawn : public Behaviour {
  public:
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> fps;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
