/*
 * Registers the display's fields, publishes the component through a static handle when it wakes,
 * and stores the text and duration of the basic message.
 */
#include "game/framework/combat/MainHUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/combat/Fadeable.h"
#include "game/framework/combat/GenericCrosshair.h"

REGISTER_COMPONENT(MainHUD, Behaviour) {
    FIELDS(MainCrosshair, StrokeBG, BlackBG, LifeText, BulletText, BasicMessage, SecondaryMessage, WaveBG,
           basicMessageCounter, basicMessageBlink, secondaryMessageCounter, secondaryMessageBlink,
           crosshairAllowed, BulletTimeIdentifier, OptionsMenu, PlayerButtons, CarButtons, AirButtons,
           XSensitibitySlider, YSensitibitySlider, timeBeforeAutoReloadSceneOnDead, missionHUDExists,
           MissionDescriptionText, MissionDescriptionBG, MissionStartingButton, MissionMinimalInformationText,
           MisisionSpecificInformationText, MissionDescriptionTextTimer, MissionMinimalInformationTextTimer,
           MisisionSpecificInformationTextTimer, scoreHUDExists, ScoreText);
}

// Replaces the time left instead of adding to it: a 1 second message over one with 2 seconds left
// leaves 1. The blink phase isn't touched, and without a text widget the counter is still set.
void MainHUD::ShowBasicMessage(const std::string& text, float time) {
    if (BasicMessage) BasicMessage->text = text;
    basicMessageCounter = time;
}

// minimal until the combat heads-up display lands
void MainHUD::Awake() {
    // If several displays wake, the last one holds the handle.
    Singleton = this;
}
