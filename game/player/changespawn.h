#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FPSPlayer;
class GameObject;

// Trigger volume that switches the spawn set.
class changespawn : public Behaviour {
  public:
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> fps;
};
