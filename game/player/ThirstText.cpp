#include "game/player/ThirstText.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ThirstText, Behaviour) {
    type.Field("thirstGui", &ThirstText::thirstGui)
        .Field("oldThirstGui", &ThirstText::oldThirstGui)
        .Field("textColor", &ThirstText::textColor)
        .Field("horizontalOffset", &ThirstText::horizontalOffset)
        .Field("verticalOffset", &ThirstText::verticalOffset)
        .Field("fontScale", &ThirstText::fontScale)
        .Field("guiTextComponent", &ThirstText::guiTextComponent)
        .Field("oldWidth", &ThirstText::oldWidth);
}
