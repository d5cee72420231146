#include "game/player/Goldtext2.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Goldtext2, Behaviour) {
    FIELDS(textColor, horizontalOffset, verticalOffset, horizontalOffsetAmt, verticalOffsetAmt, fontScale,
           guiTextComponent, oldWidth);
}
