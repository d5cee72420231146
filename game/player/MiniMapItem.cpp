#include "game/player/MiniMapItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/player/MiniMap.h"

REGISTER_ENUM(MiniMapItem::ItemEffect, "Pulsing", "Fade", "None");

REGISTER_COMPONENT(MiniMapItem, Behaviour) {
    type.Field("GraphicTemplate", &MiniMapItem::GraphicTemplate)
        .Field("Target", &MiniMapItem::Target)
        .Field("OffSet", &MiniMapItem::OffSet)
        .Field("Icon", &MiniMapItem::Icon)
        .Field("DeathIcon", &MiniMapItem::DeathIcon)
        .Field("IconColor", &MiniMapItem::IconColor)
        .Field("Size", &MiniMapItem::Size)
        .Field("ShowCircleArea", &MiniMapItem::ShowCircleArea)
        .Field("CircleAreaRadius", &MiniMapItem::CircleAreaRadius)
        .Field("CircleAreaColor", &MiniMapItem::CircleAreaColor)
        .Field("isInteractable", &MiniMapItem::isInteractable)
        .Field("objective", &MiniMapItem::objective)
        .Field("OffScreen", &MiniMapItem::OffScreen)
        .Field("BorderOffScreen", &MiniMapItem::BorderOffScreen)
        .Field("OffScreenSize", &MiniMapItem::OffScreenSize)
        .Field("RenderDelay", &MiniMapItem::RenderDelay)
        .Field("m_Effect", &MiniMapItem::m_Effect)
        .Field("Graphic", &MiniMapItem::Graphic)
        .Field("RectRoot", &MiniMapItem::RectRoot)
        .Field("cacheItem", &MiniMapItem::cacheItem)
        .Field("CircleAreaRect", &MiniMapItem::CircleAreaRect)
        .Field("position", &MiniMapItem::position)
        .Field("MiniMap", &MiniMapItem::MiniMap)
        .Field("delayon", &MiniMapItem::delayon)
        .Field("playerObj", &MiniMapItem::playerObj)
        .Field("fps", &MiniMapItem::fps)
        .Field("delay", &MiniMapItem::delay)
        .Field("_minimap", &MiniMapItem::_minimap);
}
