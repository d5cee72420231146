#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Lets the simple body block a player on foot half of the time.
class GenericTrafficVehicleImpostorCollisionHandler : public ::Behaviour {
  public:
    Ref<::GameObject> playerObj;
};
