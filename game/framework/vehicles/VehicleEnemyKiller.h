#pragma once

#include "engine/core/Behaviour.h"

class GameObject;

// Enemy-killing trigger of a vehicle body; the framework character touching it is near the vehicle.
class VehicleEnemyKiller : public ::Behaviour {
  public:
    void OnTriggerEnter(::Collider& other) override;
    void OnCollisionEnter(const ::Collision& collision) override;

  private:
    void Touch(::GameObject& other);
};
