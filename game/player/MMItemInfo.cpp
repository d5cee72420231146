#include "game/player/MMItemInfo.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(MMItemInfo) {
    type.Field("Position", &MMItemInfo::Position)
        .Field("Target", &MMItemInfo::Target)
        .Field("Size", &MMItemInfo::Size)
        .Field("Color", &MMItemInfo::Color)
        .Field("Interactable", &MMItemInfo::Interactable)
        .Field("Sprite", &MMItemInfo::Sprite)
        .Field("Effect", &MMItemInfo::Effect);
}
