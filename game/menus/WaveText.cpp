#include "game/menus/WaveText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/GUIText.h"

REGISTER_COMPONENT(WaveText, Behaviour) {
    FIELDS(waveGui, waveGui2, waveGui3, waveGui4, waveGui5, oldWave, oldWave2, oldWave3, oldWave4, oldWave5,
           textColor, horizontalOffset, verticalOffset, horizontalOffsetAmt, verticalOffsetAmt, fontScale,
           guiTextComponent, oldWidth, robot, alien);
}
