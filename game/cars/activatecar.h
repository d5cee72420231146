#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Collider;
class FPSPlayer;
class GameObject;

// Activation zone carried with the player: wakes cars and pedestrians (far mode) or characters and markers
// (near mode) as they come inside, and lets them sleep again as they leave.
class activatecar : public ::Behaviour {
  public:
    // The parked car's switchable parts: the first children of its root.
    static constexpr int kCarParts = 6;

    Ref<::GameObject> playerObj;
    bool nearplayerbool = false;
    Ref<::FPSPlayer> fps;

    void Start() override;
    void OnTriggerEnter(::Collider& other) override;
    void OnTriggerExit(::Collider& other) override;

  private:
    void SwitchCar(::GameObject& part, bool on);
    void SwitchPedestrian(::GameObject& go, bool on);
    void MarkCharacter(::GameObject& go, bool near);
    void SizeMarker(::GameObject& go, bool near);
};
