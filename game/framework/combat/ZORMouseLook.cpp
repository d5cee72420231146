#include "game/framework/combat/ZORMouseLook.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORMouseLook) {
    type.Field("clampVerticalRotation", &ZORMouseLook::clampVerticalRotation)
        .Field("MinimumX", &ZORMouseLook::MinimumX)
        .Field("MaximumX", &ZORMouseLook::MaximumX)
        .Field("smooth", &ZORMouseLook::smooth)
        .Field("smoothTime", &ZORMouseLook::smoothTime)
        .Field("lockCursor", &ZORMouseLook::lockCursor)
        .Field("m_CharacterTargetRot", &ZORMouseLook::m_CharacterTargetRot)
        .Field("m_CameraTargetRot", &ZORMouseLook::m_CameraTargetRot)
        .Field("lastEulerAngles", &ZORMouseLook::lastEulerAngles);
}
