#include "game/player/IconItem.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/MaskHelper.h"

REGISTER_COMPONENT(IconItem, Behaviour) {
    FIELDS(DestroyIn, TargetGrapihc, CircleAreaRect, DeathIcon, InfoText, m_CanvasGroup, Anim, canvasobj,
           activecanvas, delay, MaskHelper, open);
}
