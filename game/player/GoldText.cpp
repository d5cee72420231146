#include "game/player/GoldText.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GoldText, Behaviour) {
    FIELDS(textColor, horizontalOffset, verticalOffset, horizontalOffsetAmt, verticalOffsetAmt, fontScale,
           guiTextComponent, oldWidth);
}
