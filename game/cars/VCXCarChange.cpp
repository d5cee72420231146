#include "game/cars/VCXCarChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(VCXCarChange, Behaviour) {
    type.Field("objects", &VCXCarChange::objects)
        .Field("activeObject", &VCXCarChange::activeObject)
        .Field("activeObjectIdx", &VCXCarChange::activeObjectIdx)
        .Field("mainCamera", &VCXCarChange::mainCamera)
        .Field("selectScreen", &VCXCarChange::selectScreen)
        .Field("cameraOffset", &VCXCarChange::cameraOffset);
}
