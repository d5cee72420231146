#include "game/player/Goldtext2.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Goldtext2, Behaviour) {
    type.Field("textColor", &Goldtext2::textColor)
        .Field("horizontalOffset", &Goldtext2::horizontalOffset)
        .Field("verticalOffset", &Goldtext2::verticalOffset)
        .Field("horizontalOffsetAmt", &Goldtext2::horizontalOffsetAmt)
        .Field("verticalOffsetAmt", &Goldtext2::verticalOffsetAmt)
        .Field("fontScale", &Goldtext2::fontScale)
        .Field("guiTextComponent", &Goldtext2::guiTextComponent)
        .Field("oldWidth", &Goldtext2::oldWidth);
}
