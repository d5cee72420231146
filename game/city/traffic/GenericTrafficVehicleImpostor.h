/*
 * Gives the simple body its references to the owning vehicle and to the full car's controller,
 * both looked up in Awake.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CarController;
class GenericTrafficVehicle;

// The simple body of a traffic vehicle.
class GenericTrafficVehicleImpostor : public ::Behaviour {
  public:
    Ref<::GenericTrafficVehicle> parentGenericTrafficVehicle;
    bool taxi = false;
    // The leading :: is needed because the CarController method hides the class of the same name
    // here.
    Ref<::CarController> carController;

    void Awake() override;

    ::CarController* CarController() const;
};
