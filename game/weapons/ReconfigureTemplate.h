#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"

class FPSPlayer;
class GameObject;
class WeaponBehavior;

// Switches the weapon model between a one-camera view (the model drawn by the main camera) and a
// two-camera view (a separate weapon camera); each set-up is applied once per change of TwoCameraSetup.
class ReconfigureTemplate : public Behaviour {
  public:
    bool TwoCameraSetup = true;
    Ref<GameObject> MainCamera;
    Ref<GameObject> WeaponCamera;
    Ref<GameObject> WeaponObj;
    float twoCamWeaponScale = 20.0f;
    float oneCamWeaponScale = 1.0f;
    float oneCamNearPlane = 0.02f;
    float twoCamNearPlane = 0.22f;
    float weaponCamNearPlane = 0.45f;
    bool shadeWeaponByRaycast = true;
    LayerMask mainTwoCamMask;
    LayerMask mainOneCamMask;
    Ref<FPSPlayer> FPSPlayerComponent;
    std::vector<Ref<WeaponBehavior>> WeaponBehaviorComponents;
    bool TwoCamState = false;
    bool OneCamState = false;

    void Start() override;
    void Update() override;

  private:
    void ApplyOneCamera();
    void ApplyTwoCameras();
    void SetPlayerSphere(bool enabled);
};
