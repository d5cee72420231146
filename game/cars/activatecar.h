#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FPSPlayer;
class GameObject;

// Activation zone carried with the player: wakes cars and pedestrians (far mode) or characters and markers
// (near mode).
class activatecar : public ::Behaviour {
  public:
    Ref<::GameObject> playerObj;
    bool nearplayerbool = false;
    Ref<::FPSPlayer> fps;
};
