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
