#include "game/player/MiniMapItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/player/MiniMap.h"

REGISTER_ENUM(MiniMapItem::ItemEffect, "Pulsing", "Fade", "None");

REGISTER_COMPONENT(MiniMapItem, Behaviour) {
    FIELDS(GraphicTemplate, Target, OffSet, Icon, DeathIcon, IconColor, Size, ShowCircleArea,
           CircleAreaRadius, CircleAreaColor, isInteractable, objective, OffScreen, BorderOffScreen,
           OffScreenSize, RenderDelay, m_Effect, Graphic, RectRoot, cacheItem, CircleAreaRect, position,
           MiniMap, delayon, playerObj, fps, delay, _minimap);
}

// minimal until the minimap lands
void MiniMapItem::DestroyItem(bool /*inmediate*/) {}
// end minimal until the minimap lands
