#include "game/player/MovePlayerAndCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VisibleBody.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"

REGISTER_COMPONENT(MovePlayerAndCamera, Behaviour) {
    FIELDS(CinemaCameraObj, movePos, moveCamPitch, moveCamYaw, toggleState, toggleGuiState, noCrosshair,
           FPSWeaponsObj, FPSPlayerObj, FPSCameraObj, MainCameraObj, VisibleBodyObj, CameraControlComponent,
           MouseLookComponent, FPSPlayerComponent, FPSWalkerComponent, PlayerWeaponsComponent,
           IronsightsComponent, VisibleBodyComponent);
}

// minimal until the player teleport lands
namespace {
constexpr float kMoveHomeDelay = 1.0f;  // lets a starting scene settle before the player is moved
}  // namespace

void MovePlayerAndCamera::movetohouse() {
    StartRoutine(MoveHomeLater());
}

Routine MovePlayerAndCamera::MoveHomeLater() {
    co_await WaitForSeconds(kMoveHomeDelay);
    if (!FPSPlayerObj || !FPSPlayerObj->activeInHierarchy() || movePos.empty() || !movePos[0]) co_return;
    FPSPlayerObj->transform()->SetPosition(movePos[0]->position());
}
// end minimal until the player teleport lands
