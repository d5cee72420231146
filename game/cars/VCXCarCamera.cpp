#include "game/cars/VCXCarCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(VCXCarCamera, Behaviour) {
    type.Field("playerCar", &VCXCarCamera::playerCar)
        .Field("camplayer", &VCXCarCamera::camplayer)
        .Field("camweaponplayer", &VCXCarCamera::camweaponplayer)
        .Field("touchControlsRig", &VCXCarCamera::touchControlsRig)
        .Field("canvas", &VCXCarCamera::canvas)
        .Field("FPScamera", &VCXCarCamera::FPScamera)
        .Field("playerRigid", &VCXCarCamera::playerRigid)
        .Field("cam", &VCXCarCamera::cam)
        .Field("distance", &VCXCarCamera::distance)
        .Field("height", &VCXCarCamera::height)
        .Field("heightOffset", &VCXCarCamera::heightOffset)
        .Field("heightDamping", &VCXCarCamera::heightDamping)
        .Field("rotationDamping", &VCXCarCamera::rotationDamping)
        .Field("useSmoothRotation", &VCXCarCamera::useSmoothRotation)
        .Field("minimumFOV", &VCXCarCamera::minimumFOV)
        .Field("maximumFOV", &VCXCarCamera::maximumFOV)
        .Field("maximumTilt", &VCXCarCamera::maximumTilt)
        .Field("tiltAngle", &VCXCarCamera::tiltAngle)
        .Field("caron", &VCXCarCamera::caron);
}
