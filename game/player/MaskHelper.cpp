#include "game/player/MaskHelper.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MaskHelper, Behaviour) {
    FIELDS(MiniMapMask, WorldMapMask, Background, MiniMapBackGround, WorldMapBackGround, MaskIconRoot,
           _image);
}
