#include "game/cars/VCXCarCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(VCXCarCamera, Behaviour) {
    FIELDS(playerCar, camplayer, camweaponplayer, touchControlsRig, canvas, FPScamera, playerRigid, cam,
           distance, height, heightOffset, heightDamping, rotationDamping, useSmoothRotation, minimumFOV,
           maximumFOV, maximumTilt, tiltAngle, caron);
}
