#include "game/menus/WaveText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/GUIText.h"

REGISTER_COMPONENT(WaveText, Behaviour) {
    type.Field("waveGui", &WaveText::waveGui)
        .Field("waveGui2", &WaveText::waveGui2)
        .Field("waveGui3", &WaveText::waveGui3)
        .Field("waveGui4", &WaveText::waveGui4)
        .Field("waveGui5", &WaveText::waveGui5)
        .Field("oldWave", &WaveText::oldWave)
        .Field("oldWave2", &WaveText::oldWave2)
        .Field("oldWave3", &WaveText::oldWave3)
        .Field("oldWave4", &WaveText::oldWave4)
        .Field("oldWave5", &WaveText::oldWave5)
        .Field("textColor", &WaveText::textColor)
        .Field("horizontalOffset", &WaveText::horizontalOffset)
        .Field("verticalOffset", &WaveText::verticalOffset)
        .Field("horizontalOffsetAmt", &WaveText::horizontalOffsetAmt)
        .Field("verticalOffsetAmt", &WaveText::verticalOffsetAmt)
        .Field("fontScale", &WaveText::fontScale)
        .Field("guiTextComponent", &WaveText::guiTextComponent)
        .Field("oldWidth", &WaveText::oldWidth)
        .Field("robot", &WaveText::robot)
        .Field("alien", &WaveText::alien);
}
