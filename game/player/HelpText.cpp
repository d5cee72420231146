#include "game/player/HelpText.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(HelpText, Behaviour) {
    type.Field("textColor", &HelpText::textColor)
        .Field("horizontalOffset", &HelpText::horizontalOffset)
        .Field("verticalOffset", &HelpText::verticalOffset)
        .Field("fontScale", &HelpText::fontScale)
        .Field("helpTextState", &HelpText::helpTextState)
        .Field("helpTextEnabled", &HelpText::helpTextEnabled)
        .Field("startTime", &HelpText::startTime)
        .Field("initialHide", &HelpText::initialHide)
        .Field("moveState", &HelpText::moveState)
        .Field("F1pressed", &HelpText::F1pressed)
        .Field("fadeState", &HelpText::fadeState)
        .Field("moveTime", &HelpText::moveTime)
        .Field("fadeTime", &HelpText::fadeTime)
        .Field("playerObj", &HelpText::playerObj)
        .Field("guiTextComponent", &HelpText::guiTextComponent)
        .Field("oldWidth", &HelpText::oldWidth);
}
