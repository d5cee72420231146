#include "game/player/HungerText.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(HungerText, Behaviour) {
    FIELDS(hungerGui, oldHungerGui, textColor, horizontalOffset, verticalOffset, fontScale, guiTextComponent,
           oldWidth);
}
