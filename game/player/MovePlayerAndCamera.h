#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class Ironsights;
class PlayerWeapons;
class SmoothMouseLook;
class Transform;
class VisibleBody;

// Teleports the player rig and resets its actions.
class MovePlayerAndCamera : public Behaviour {
  public:
    Ref<GameObject> CinemaCameraObj;
    std::vector<Ref<Transform>> movePos;
    float moveCamPitch = 0.0f;
    float moveCamYaw = 0.0f;
    bool toggleState = false;
    bool toggleGuiState = false;
    bool noCrosshair = false;
    Ref<GameObject> FPSWeaponsObj;
    Ref<GameObject> FPSPlayerObj;
    Ref<GameObject> FPSCameraObj;
    Ref<GameObject> MainCameraObj;
    Ref<GameObject> VisibleBodyObj;
    Ref<CameraControl> CameraControlComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<VisibleBody> VisibleBodyComponent;

    // minimal until the player teleport lands
    // After 1 s the player stands at the first of `movePos`.
    void movetohouse();
    Routine MoveHomeLater();
    // end minimal until the player teleport lands
};
