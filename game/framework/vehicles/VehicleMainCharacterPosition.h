#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GenericVehicleController;
class VehicleMainCharacterPositionHandler;

// Seat or exit marker inside a vehicle.
class VehicleMainCharacterPosition : public ::Behaviour {
  public:
    int index = 0;
    bool available = true;
    Ref<::GenericVehicleController> parentGenericVehicleController;
    Ref<::VehicleMainCharacterPositionHandler> parentVehicleMainCharacterPositionHandler;

    bool Available() const { return available; }

    void Awake() override;
    void OnTriggerEnter(::Collider& other) override;
    void OnTriggerExit(::Collider& other) override;

  private:
    // Characters, projectiles, play-area edges and the vehicle's own parts do not take the spot.
    bool Ignores(::Collider& other) const;
};
