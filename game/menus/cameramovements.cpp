#include "game/menus/cameramovements.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

REGISTER_COMPONENT(cameramovements, Behaviour) {
    FIELDS(Camera1, Camera2, CameraTV, materialtv, Player, FpsCamera, Weapons, touchControlsPanel);
}
