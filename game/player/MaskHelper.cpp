#include "game/player/MaskHelper.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MaskHelper, Behaviour) {
    type.Field("MiniMapMask", &MaskHelper::MiniMapMask)
        .Field("WorldMapMask", &MaskHelper::WorldMapMask)
        .Field("Background", &MaskHelper::Background)
        .Field("MiniMapBackGround", &MaskHelper::MiniMapBackGround)
        .Field("WorldMapBackGround", &MaskHelper::WorldMapBackGround)
        .Field("MaskIconRoot", &MaskHelper::MaskIconRoot)
        .Field("_image", &MaskHelper::_image);
}
