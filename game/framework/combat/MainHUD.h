#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Fadeable;
class GameObject;
class GenericCrosshair;
class Image;
class MainCharacter;
class NormalMaterial;
class RawImage;
class Slider;
class Text;
class Transform;

// Heads-up display of the combat framework: life, ammunition, crosshair, hit flash, bullet-time gauge,
// two blinking message lines, three mission lines, a score line, the options (pause) menu and the button
// panels. It also owns the keys of pause, reload, continue and back-to-menu.
class MainHUD : public ::Behaviour {
  public:
    static inline Ref<::MainHUD> Singleton;

    Ref<::GenericCrosshair> MainCrosshair;
    Ref<::Fadeable> StrokeBG;
    Ref<::Fadeable> BlackBG;
    Ref<::Text> LifeText;
    Ref<::Text> BulletText;
    Ref<::Text> BasicMessage;
    Ref<::Text> SecondaryMessage;
    Ref<::Fadeable> WaveBG;
    float basicMessageCounter = 0.0f;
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

    // A message line shows in the second half of each blink cycle.
    static constexpr float kBlinkCycle = 0.5f;
    static constexpr float kBlinkVisibleFrom = 0.25f;
    // Mission widgets fade fully in or out in a quarter second.
    static constexpr float kMissionFadeSpeed = 4.0f;
    static constexpr float kStrokeSpeed = 2.0f;
    static constexpr float kBlackBGFading = 0.7f;
    static constexpr float kFullBulletTimePower = 100.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The first line shows `text`, blinking, for `time` seconds; the blink phase runs on.
    void ShowBasicMessage(const std::string& text, float time);
    void ShowSecondaryMessage(const std::string& text, float time);
    void ShowMissionDescriptionText(const std::string& text, float time);
    void ShowMissionMinimalInformationText(const std::string& text, float time);
    void ShowMisisionSpecificInformationText(const std::string& text, float time);
    void SetScoreText(const std::string& t);
    void UpdateScoreTexts() {}
    // False hides the crosshair whatever else holds.
    void SetCrosshairAllowed(bool allowed) { crosshairAllowed = allowed; }
    // The hit flash jumps to full, then fades out.
    void NewStrike();

    void LoadMissionTexts();
    void LoadScoreTexts();
    void UpdateMissionTexts();
    void UpdateMessages();
    void HandleOptions();

  private:
    void FindSceneWidgets();
    void FindOwnWidgets();
    void LoadSensitivities();
    void UpdateCharacterWidgets(::MainCharacter& character);
    void UpdateAutoReload(::MainCharacter& character);
    void UpdateSensitivities();
    void GoToMenu();
    void ReloadScene();
    Transform* OwnDescendant(const char* name) const;
    static void UpdateMessageLine(::Text* line, float& counter, float& blink);
    static void FadeMissionWidget(Component* widget, bool show, float step);
};
