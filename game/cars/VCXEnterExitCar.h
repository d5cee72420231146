#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ExplosiveObject;
class Rigidbody;
class VCXCarControllerV2;
class FPSPlayer;
class GameObject;
class PlayerWeapons;
class Transform;

// Puts the player into a parked car and back out; sits on the car root tagged "Usable".
class VCXEnterExitCar : public ::Behaviour {
  public:
    // The scene's single car-camera object (VCXCarCamera, optional VCXCameraOrbit).
    Ref<::GameObject> carCamera;
    Ref<::GameObject> player;
    Ref<::FPSPlayer> fps;
    Ref<::GameObject> fpsweapons;
    Ref<::PlayerWeapons> fpsweap;
    // Where the player stands after leaving; created at start when empty.
    Ref<::Transform> getOutPosition;
    Ref<::Transform> myTransform;
    // The player is in this car or on the way in.
    bool getincar = false;
    Ref<::GameObject> iconcar;
    Ref<::GameObject> radarpoint;
    // Set and cleared by the activation zone around the player.
    bool activated = false;
    Ref<::GameObject> barlife;
    bool vanhostages = false;
    bool flatbedgold = false;
    bool initcar = false;
    Ref<::GameObject> modelcar;
    Ref<::GameObject> itemobjective;
    Ref<::Transform> extraction;
    Ref<::ExplosiveObject> explosiveobj;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    // The use action's message; the player object it carries is not needed.
    void PickUpItem();
    void GetIn();
    void GetOut();
    void GetOut2();
    Routine delaykinect();
    Routine delaycamera();
    Routine delay2();
    Routine delaygetout();

  private:
    bool DesktopKeys();
    bool mission() const { return vanhostages || flatbedgold; }
    VCXCarControllerV2* model() const;
    Rigidbody* playerBody() const;
    void PlaceMarkersParked();
    void StoreParkedPose();
    void SetUprightOnGround();
    void StandPlayerOutside();
    void SwapListeners(bool toCar);
};
