#include "game/cars/VCXMainFixedCam.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/cars/VCXCamManager.h"
#include "game/cars/VCXChildFixedCam.h"

REGISTER_COMPONENT(VCXMainFixedCam, Behaviour) {
    FIELDS(cams, listeners, childCams, switcher, distances, totalActiveCams, player, mainCamera, mainListener,
           canTrackNow, distanceLimit, minimumFOV, maximumFOV, drawGizmos);
}
