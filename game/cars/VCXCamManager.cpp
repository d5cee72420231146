#include "game/cars/VCXCamManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/cars/VCXCameraOrbit.h"
#include "game/cars/VCXCarCamera.h"
#include "game/cars/VCXCockpitCamera.h"
#include "game/cars/VCXWheelCamera.h"

REGISTER_COMPONENT(VCXCamManager, Behaviour) {
    FIELDS(carCamera, orbitScript, cockpitCamera, wheelCamera, useOrbitCamera, useFixedCamera, dist, height,
           cameraChangeCount, target, rearbutobj);
}
