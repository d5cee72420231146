#include "game/player/MiniMapDragArea.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/MiniMap.h"

REGISTER_COMPONENT(MiniMapDragArea, Behaviour) {
    type.Field("MiniMap", &MiniMapDragArea::MiniMap)
        .Field("origin", &MiniMapDragArea::origin)
        .Field("direction", &MiniMapDragArea::direction)
        .Field("touched", &MiniMapDragArea::touched)
        .Field("pointerID", &MiniMapDragArea::pointerID)
        .Field("cursorIcon", &MiniMapDragArea::cursorIcon);
}
