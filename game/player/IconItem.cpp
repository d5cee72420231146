#include "game/player/IconItem.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/MaskHelper.h"

REGISTER_COMPONENT(IconItem, Behaviour) {
    type.Field("DestroyIn", &IconItem::DestroyIn)
        .Field("TargetGrapihc", &IconItem::TargetGrapihc)
        .Field("CircleAreaRect", &IconItem::CircleAreaRect)
        .Field("DeathIcon", &IconItem::DeathIcon)
        .Field("InfoText", &IconItem::InfoText)
        .Field("m_CanvasGroup", &IconItem::m_CanvasGroup)
        .Field("Anim", &IconItem::Anim)
        .Field("canvasobj", &IconItem::canvasobj)
        .Field("activecanvas", &IconItem::activecanvas)
        .Field("delay", &IconItem::delay)
        .Field("MaskHelper", &IconItem::MaskHelper)
        .Field("open", &IconItem::open);
}
