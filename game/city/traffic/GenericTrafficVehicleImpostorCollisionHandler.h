#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameObject;

// Lets the simple body block a player on foot half of the time.
class GenericTrafficVehicleImpostorCollisionHandler : public ::Behaviour {
  public:
    Ref<::GameObject> playerObj;

    void Start() override;
    void OnEnable() override;

    // Half a second solid, half a second not, while the player walks; never solid for a driving player.
    Routine BlockWalkingPlayer();

  private:
    bool PlayerOnFoot() const;
    void SetBox(bool on);
};
