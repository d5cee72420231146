#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class Ironsights;
class PlayerWeapons;
class SmoothMouseLook;
class Transform;
class VisibleBody;

// Puts the player somewhere else in one step: body, camera rig, weapon root and third-person body move
// together, the camera smoothing is told, and every running movement, weapon and zoom action is
// cancelled. It can also hand the view to a fixed cinema camera and back.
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

    void Start() override;

    // A second from now, the player is put at home (element 0 of `movePos`).
    void movetohouse();
    // Only while the player is active; a camYaw of exactly 0 keeps the view direction.
    void MovePlayer(const Vector3& position, float camYaw, float camPitch);
    void CancelPlayerActions();
    void ToggleGuiDisplay();
    void ToggleCinemaCamera();
    void ReleaseMainCamera();
    void ReleaseMainCameraAndMovePlayer();

  private:
    Routine MoveHomeLater();
    Vector3 ArrivalPoint(int index) const;
    float HalfCapsuleHeight() const;
    void TellSmoothingOfMove();
    void PlaceCamera(const Vector3& at);
    void PlaceBody(const Vector3& at);
    void TurnView(float camYaw, float camPitch);
    void CancelWalkerActions();
    void CancelWeaponActions();
    void RestoreWeaponCooldowns();
    void ShowRig(bool shown);
    void ReleaseView(bool movePlayer);
};
