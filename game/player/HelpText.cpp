#include "game/player/HelpText.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(HelpText, Behaviour) {
    FIELDS(textColor, horizontalOffset, verticalOffset, fontScale, helpTextState, helpTextEnabled, startTime,
           initialHide, moveState, F1pressed, fadeState, moveTime, fadeTime, playerObj, guiTextComponent,
           oldWidth);
}
