#include "game/cars/VCXCarChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(VCXCarChange, Behaviour) {
    FIELDS(objects, activeObject, activeObjectIdx, mainCamera, selectScreen, cameraOffset);
}
