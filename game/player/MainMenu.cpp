#include "game/player/MainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(MainMenu, Behaviour) {
    FIELDS(FPSPlayerComponent, scaleWithScreenSize, NpcGroups, font, GuiTint, btnTextColor,
           btnActiveTextColor, initSyles, fontSizeScaled, titleFontSizeScaled, fontSize, titleFontSize,
           menuPosV, menuPosH, buttonHeight, buttonWidth, buttonHeightScaled, buttonWidthScaled,
           buttonHeightAmt, buttonWidthAmt, buttonSpacing, buttonV, buttonH, resumePress, aSource,
           buttonClickFx, invulClickFx, giveAllClickFx, beepClickFx, buttonFxVol, invulFxVol, giveAllFxVol,
           beepFxVol, toggleButtonStyle1, toggleButtonStyle2, toggleButtonStyle3, mainButtonSyle,
           mapButtonStyle, titleStyle, npcGoupsNull, hungerThirstActive);
}
