#include "game/menus/cameramovements.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

REGISTER_COMPONENT(cameramovements, Behaviour) {
    type.Field("Camera1", &cameramovements::Camera1)
        .Field("Camera2", &cameramovements::Camera2)
        .Field("CameraTV", &cameramovements::CameraTV)
        .Field("materialtv", &cameramovements::materialtv)
        .Field("Player", &cameramovements::Player)
        .Field("FpsCamera", &cameramovements::FpsCamera)
        .Field("Weapons", &cameramovements::Weapons)
        .Field("touchControlsPanel", &cameramovements::touchControlsPanel);
}
