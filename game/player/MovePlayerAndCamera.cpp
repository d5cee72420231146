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
    type.Field("CinemaCameraObj", &MovePlayerAndCamera::CinemaCameraObj)
        .Field("movePos", &MovePlayerAndCamera::movePos)
        .Field("moveCamPitch", &MovePlayerAndCamera::moveCamPitch)
        .Field("moveCamYaw", &MovePlayerAndCamera::moveCamYaw)
        .Field("toggleState", &MovePlayerAndCamera::toggleState)
        .Field("toggleGuiState", &MovePlayerAndCamera::toggleGuiState)
        .Field("noCrosshair", &MovePlayerAndCamera::noCrosshair)
        .Field("FPSWeaponsObj", &MovePlayerAndCamera::FPSWeaponsObj)
        .Field("FPSPlayerObj", &MovePlayerAndCamera::FPSPlayerObj)
        .Field("FPSCameraObj", &MovePlayerAndCamera::FPSCameraObj)
        .Field("MainCameraObj", &MovePlayerAndCamera::MainCameraObj)
        .Field("VisibleBodyObj", &MovePlayerAndCamera::VisibleBodyObj)
        .Field("CameraControlComponent", &MovePlayerAndCamera::CameraControlComponent)
        .Field("MouseLookComponent", &MovePlayerAndCamera::MouseLookComponent)
        .Field("FPSPlayerComponent", &MovePlayerAndCamera::FPSPlayerComponent)
        .Field("FPSWalkerComponent", &MovePlayerAndCamera::FPSWalkerComponent)
        .Field("PlayerWeaponsComponent", &MovePlayerAndCamera::PlayerWeaponsComponent)
        .Field("IronsightsComponent", &MovePlayerAndCamera::IronsightsComponent)
        .Field("VisibleBodyComponent", &MovePlayerAndCamera::VisibleBodyComponent);
}
