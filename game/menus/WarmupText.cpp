#include "game/menus/WarmupText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/GUIText.h"

REGISTER_COMPONENT(WarmupText, Behaviour) {
    type.Field("warmupGui", &WarmupText::warmupGui)
        .Field("oldWarmup", &WarmupText::oldWarmup)
        .Field("textColor", &WarmupText::textColor)
        .Field("horizontalOffset", &WarmupText::horizontalOffset)
        .Field("verticalOffset", &WarmupText::verticalOffset)
        .Field("horizontalOffsetAmt", &WarmupText::horizontalOffsetAmt)
        .Field("verticalOffsetAmt", &WarmupText::verticalOffsetAmt)
        .Field("fontScale", &WarmupText::fontScale)
        .Field("waveBegins", &WarmupText::waveBegins)
        .Field("waveComplete", &WarmupText::waveComplete)
        .Field("guiTextComponent", &WarmupText::guiTextComponent)
        .Field("oldWidth", &WarmupText::oldWidth)
        .Field("robot", &WarmupText::robot);
}
