#include "game/menus/WarmupText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/GUIText.h"

REGISTER_COMPONENT(WarmupText, Behaviour) {
    FIELDS(warmupGui, oldWarmup, textColor, horizontalOffset, verticalOffset, horizontalOffsetAmt,
           verticalOffsetAmt, fontScale, waveBegins, waveComplete, guiTextComponent, oldWidth, robot);
}
