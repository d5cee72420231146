#include "game/player/GoldText.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GoldText, Behaviour) {
    type.Field("textColor", &GoldText::textColor)
        .Field("horizontalOffset", &GoldText::horizontalOffset)
        .Field("verticalOffset", &GoldText::verticalOffset)
        .Field("horizontalOffsetAmt", &GoldText::horizontalOffsetAmt)
        .Field("verticalOffsetAmt", &GoldText::verticalOffsetAmt)
        .Field("fontScale", &GoldText::fontScale)
        .Field("guiTextComponent", &GoldText::guiTextComponent)
        .Field("oldWidth", &GoldText::oldWidth);
}
