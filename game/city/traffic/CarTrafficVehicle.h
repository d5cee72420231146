#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/city/traffic/GenericTrafficVehicle.h"

class CarController;
class FPSPlayer;
class GameObject;
class Transform;

// The traffic car: simple body on the lane, drivable body when made real.
class CarTrafficVehicle : public ::GenericTrafficVehicle {
  public:
    Ref<::CarController> carController;
    Ref<::GameObject> Real;
    Ref<::GameObject> Impostor;
    Ref<::Transform> ImpostorCarBody;
    float firstDetectionTime = 2.0f;
    // The car is wrecked.
    bool destroyon = false;
    bool carrun = false;
    bool claxon = false;
    bool car = false;
    // Hits left before the car is wrecked; 15 after every enable.
    int damagecar = 0;
    Ref<::GameObject> playerObj;
    Ref<::FPSPlayer> fps;
    Ref<::Transform> myTransform;
    bool move = false;
    bool returnon = false;

    // minimal until the traffic lands: the knocked-out car recovers 3 s later with 15 hits.
    void Initdelay();

  private:
    Routine RecoverLater();
};
