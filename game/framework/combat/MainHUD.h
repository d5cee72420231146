/*
 * Declares the widgets, message timers and flags of the display, with one static handle for code
 * that has no reference to it. Widget references may be unset, so they are checked before use, as
 * ShowBasicMessage does. Each message line has a counter of its own.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Fadeable;
class GameObject;
class GenericCrosshair;
class Image;
class RawImage;
class Slider;
class Text;

// Heads-up display of the combat framework.
class MainHUD : public ::Behaviour {
  public:
    // Empty until a display's Awake has run, so callers need to test it first.
    static inline Ref<::MainHUD> Singleton;

    Ref<::GenericCrosshair> MainCrosshair;
    Ref<::Fadeable> StrokeBG;
    Ref<::Fadeable> BlackBG;
    Ref<::Text> LifeText;
    Ref<::Text> BulletText;
    Ref<::Text> BasicMessage;
    Ref<::Text> SecondaryMessage;
    Ref<::Fadeable> WaveBG;
    // In seconds; overwritten by each ShowBasicMessage call.
    float basicMessageCounter = 0.0f;
    // Separate from the counter so that new text can join a blink already under way.
    float basicMessageBlink = 0.0f;
    float secondaryMessageCounter = 0.0f;
    float secondaryMessageBlink = 0.0f;
    bool crosshairAllowed = true;
    Ref<::Fadeable> BulletTimeIdentifier;
    Ref<::GameObject> OptionsMenu;
    Ref<::GameObject> PlayerButtons;
    Ref<::GameObject> CarButtons;
    Ref<::GameObject> AirButtons;
    Ref<::Slider> XSensitibitySlider;
    Ref<::Slider> YSensitibitySlider;
    float timeBeforeAutoReloadSceneOnDead = 24.0f;
    bool missionHUDExists = false;
    Ref<::Text> MissionDescriptionText;
    Ref<::RawImage> MissionDescriptionBG;
    Ref<::Image> MissionStartingButton;
    Ref<::Text> MissionMinimalInformationText;
    Ref<::Text> MisisionSpecificInformationText;
    float MissionDescriptionTextTimer = 0.0f;
    float MissionMinimalInformationTextTimer = 0.0f;
    float MisisionSpecificInformationTextTimer = 0.0f;
    bool scoreHUDExists = false;
    Ref<::Text> ScoreText;

    // The first line shows `text`, blinking, for `time` seconds; the blink phase runs on.
    void ShowBasicMessage(const std::string& text, float time);

    // minimal until the combat heads-up display lands
    void Awake() override;
};
