#pragma once

#include "engine/core/Behaviour.h"

class Collider;

// Trigger at the edge of the drivable area: a framework vehicle that enters it is parked far away and taken
// out of play; the framework character driving it is first put down beside it.
class TrafficVehicleKiller : public ::Behaviour {
  public:
    void OnTriggerEnter(::Collider& other) override;
};
