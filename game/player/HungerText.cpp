#include "game/player/HungerText.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(HungerText, Behaviour) {
    type.Field("hungerGui", &HungerText::hungerGui)
        .Field("oldHungerGui", &HungerText::oldHungerGui)
        .Field("textColor", &HungerText::textColor)
        .Field("horizontalOffset", &HungerText::horizontalOffset)
        .Field("verticalOffset", &HungerText::verticalOffset)
        .Field("fontScale", &HungerText::fontScale)
        .Field("guiTextComponent", &HungerText::guiTextComponent)
        .Field("oldWidth", &HungerText::oldWidth);
}
