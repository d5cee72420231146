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
    type.Field("MainCrosshair", &MainHUD::MainCrosshair)
        .Field("StrokeBG", &MainHUD::StrokeBG)
        .Field("BlackBG", &MainHUD::BlackBG)
        .Field("LifeText", &MainHUD::LifeText)
        .Field("BulletText", &MainHUD::BulletText)
        .Field("BasicMessage", &MainHUD::BasicMessage)
        .Field("SecondaryMessage", &MainHUD::SecondaryMessage)
        .Field("WaveBG", &MainHUD::WaveBG)
        .Field("basicMessageCounter", &MainHUD::basicMessageCounter)
        .Field("basicMessageBlink", &MainHUD::basicMessageBlink)
        .Field("secondaryMessageCounter", &MainHUD::secondaryMessageCounter)
        .Field("secondaryMessageBlink", &MainHUD::secondaryMessageBlink)
        .Field("crosshairAllowed", &MainHUD::crosshairAllowed)
        .Field("BulletTimeIdentifier", &MainHUD::BulletTimeIdentifier)
        .Field("OptionsMenu", &MainHUD::OptionsMenu)
        .Field("PlayerButtons", &MainHUD::PlayerButtons)
        .Field("CarButtons", &MainHUD::CarButtons)
        .Field("AirButtons", &MainHUD::AirButtons)
        .Field("XSensitibitySlider", &MainHUD::XSensitibitySlider)
        .Field("YSensitibitySlider", &MainHUD::YSensitibitySlider)
        .Field("timeBeforeAutoReloadSceneOnDead", &MainHUD::timeBeforeAutoReloadSceneOnDead)
        .Field("missionHUDExists", &MainHUD::missionHUDExists)
        .Field("MissionDescriptionText", &MainHUD::MissionDescriptionText)
        .Field("MissionDescriptionBG", &MainHUD::MissionDescriptionBG)
        .Field("MissionStartingButton", &MainHUD::MissionStartingButton)
        .Field("MissionMinimalInformationText", &MainHUD::MissionMinimalInformationText)
        .Field("MisisionSpecificInformationText", &MainHUD::MisisionSpecificInformationText)
        .Field("MissionDescriptionTextTimer", &MainHUD::MissionDescriptionTextTimer)
        .Field("MissionMinimalInformationTextTimer", &MainHUD::MissionMinimalInformationTextTimer)
        .Field("MisisionSpecificInformationTextTimer", &MainHUD::MisisionSpecificInformationTextTimer)
        .Field("scoreHUDExists", &MainHUD::scoreHUDExists)
        .Field("ScoreText", &MainHUD::ScoreText);
}
