#include "game/cars/VCXCamManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/cars/VCXCameraOrbit.h"
#include "game/cars/VCXCarCamera.h"
#include "game/cars/VCXCockpitCamera.h"
#include "game/cars/VCXWheelCamera.h"

REGISTER_COMPONENT(VCXCamManager, Behaviour) {
    type.Field("carCamera", &VCXCamManager::carCamera)
        .Field("orbitScript", &VCXCamManager::orbitScript)
        .Field("cockpitCamera", &VCXCamManager::cockpitCamera)
        .Field("wheelCamera", &VCXCamManager::wheelCamera)
        .Field("useOrbitCamera", &VCXCamManager::useOrbitCamera)
        .Field("useFixedCamera", &VCXCamManager::useFixedCamera)
        .Field("dist", &VCXCamManager::dist)
        .Field("height", &VCXCamManager::height)
        .Field("cameraChangeCount", &VCXCamManager::cameraChangeCount)
        .Field("target", &VCXCamManager::target)
        .Field("rearbutobj", &VCXCamManager::rearbutobj);
}
