#include "game/player/MiniMapDragArea.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/MiniMap.h"

REGISTER_COMPONENT(MiniMapDragArea, Behaviour) {
    FIELDS(MiniMap, origin, direction, touched, pointerID, cursorIcon);
}
