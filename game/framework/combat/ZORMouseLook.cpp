#include "game/framework/combat/ZORMouseLook.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORMouseLook) {
    FIELDS(clampVerticalRotation, MinimumX, MaximumX, smooth, smoothTime, lockCursor, m_CharacterTargetRot,
           m_CameraTargetRot, lastEulerAngles);
}
