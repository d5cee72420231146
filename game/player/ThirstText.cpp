#include "game/player/ThirstText.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ThirstText, Behaviour) {
    FIELDS(thirstGui, oldThirstGui, textColor, horizontalOffset, verticalOffset, fontScale, guiTextComponent,
           oldWidth);
}
