#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/city/traffic/GenericTrafficVehicle.h"

class BoxCollider;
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

    bool GetSplineMovementAllowed() override;
    void AwakeExtended() override;
    void OnEnableExtended() override;
    // Traffic cars do not react to lights, markers, zones or other cars while on their lane.
    void OnTriggerStayExtended(Collider& /*col*/) override {}
    void MakeItReal(std::string zone) override;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool GetRealActive() const;
    // The taxi stops for the player and honks once per stop.
    void taxitouchplayer();
    // Starts the recovery of a car that a hit or a blast has knocked out.
    void Initdelay();
    void SetCannotBeMovedBySplineCounterByAngle(float angle);
    Routine Delayreturnnormal();
    Routine delayvelocity();
    Routine lightsnight();

  private:
    void ResetBodies();
    void SetWreckColliders(bool wrecked);
    void RegisterTaxi();
    ::GameObject* Lights() const;
    ::BoxCollider* RootBox() const;
    ::BoxCollider* ImpostorBox() const;
    ::BoxCollider* CarBodyBox() const;
    void FindNearestTarget();
};
