#include "game/cars/VCXMainFixedCam.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/cars/VCXCamManager.h"
#include "game/cars/VCXChildFixedCam.h"

REGISTER_COMPONENT(VCXMainFixedCam, Behaviour) {
    type.Field("cams", &VCXMainFixedCam::cams)
        .Field("listeners", &VCXMainFixedCam::listeners)
        .Field("childCams", &VCXMainFixedCam::childCams)
        .Field("switcher", &VCXMainFixedCam::switcher)
        .Field("distances", &VCXMainFixedCam::distances)
        .Field("totalActiveCams", &VCXMainFixedCam::totalActiveCams)
        .Field("player", &VCXMainFixedCam::player)
        .Field("mainCamera", &VCXMainFixedCam::mainCamera)
        .Field("mainListener", &VCXMainFixedCam::mainListener)
        .Field("canTrackNow", &VCXMainFixedCam::canTrackNow)
        .Field("distanceLimit", &VCXMainFixedCam::distanceLimit)
        .Field("minimumFOV", &VCXMainFixedCam::minimumFOV)
        .Field("maximumFOV", &VCXMainFixedCam::maximumFOV)
        .Field("drawGizmos", &VCXMainFixedCam::drawGizmos);
}
