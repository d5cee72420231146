#include "game/framework/combat/MainHUD.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Cursor.h"
#include "engine/services/Debug.h"
#include "engine/services/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/combat/ConfigSaver.h"
#include "game/framework/combat/Fadeable.h"
#include "game/framework/combat/GenericCrosshair.h"
#include "game/framework/combat/GenericSceneConfiguration.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/SceneConnector.h"
#include "game/framework/combat/ZORFirstPersonController.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/NormalMaterial.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_COMPONENT(MainHUD, Behaviour) {
    FIELDS(MainCrosshair, StrokeBG, BlackBG, LifeText, BulletText, BasicMessage, SecondaryMessage, WaveBG,
           basicMessageCounter, basicMessageBlink, secondaryMessageCounter, secondaryMessageBlink,
           crosshairAllowed, BulletTimeIdentifier, OptionsMenu, PlayerButtons, CarButtons, AirButtons,
           XSensitibitySlider, YSensitibitySlider, timeBeforeAutoReloadSceneOnDead, missionHUDExists,
           MissionDescriptionText, MissionDescriptionBG, MissionStartingButton, MissionMinimalInformationText,
           MisisionSpecificInformationText, MissionDescriptionTextTimer, MissionMinimalInformationTextTimer,
           MisisionSpecificInformationTextTimer, scoreHUDExists, ScoreText);
}

namespace {

// The menu of the framework's build list.
constexpr int kMenuBuildIndex = combat::SceneConnector::kMenuIndex;

template <class T>
T* SceneComponent(const char* name) {
    GameObject* object = GameObject::Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

void WarnMissing(const char* what, const char* consequence) {
    Debug::LogWarning(std::string("MainHUD: no ") + what + ", " + consequence);
}

bool VirtualButtonReleased(const char* name) {
    return ZORCrossPlatformInputManager::GetButtonUp(name);
}

}  // namespace

void MainHUD::Awake() {
    Singleton = this;
    ConfigSaver::LoadIfNotExists();
}

// The widgets are looked up once the whole scene stands: a scene file wakes a parent before its children
// count as active, and most widgets are the display's own children.
void MainHUD::Start() {
    FindSceneWidgets();
    FindOwnWidgets();
    LoadSensitivities();
    LoadMissionTexts();
    LoadScoreTexts();
}

void MainHUD::Update() {
    HandleOptions();
    UpdateMissionTexts();
    ::MainCharacter* character = ::MainCharacter::Singleton.get();
    if (!character) return;
    UpdateCharacterWidgets(*character);
    UpdateMessages();
    if (MainCrosshair)
        MainCrosshair->gameObject()->SetActive(
            crosshairAllowed && (!character->aimEnabled || character->ThirdPersonCameraEnabled()));
    if (BulletTimeIdentifier)
        BulletTimeIdentifier->SetFading(character->bulletTimePower / kFullBulletTimePower);
    UpdateAutoReload(*character);
}

// ---- the widgets

void MainHUD::FindSceneWidgets() {
    MainCrosshair = SceneComponent<GenericCrosshair>("MainCrosshair");
    if (!MainCrosshair) WarnMissing("\"MainCrosshair\"", "so no crosshair shows");
    StrokeBG = SceneComponent<Fadeable>("StrokeBG");
    if (StrokeBG)
        StrokeBG->SetFading(0.0f);
    else
        WarnMissing("\"StrokeBG\"", "so hits do not flash");
    if (GameObject* wave = GameObject::Find("WaveBG")) {
        WaveBG = wave->GetComponent<Fadeable>();
        if (auto* image = wave->GetComponent<Image>()) image->SetEnabled(true);
        wave->SetActive(false);
    }
    BlackBG = SceneComponent<Fadeable>("BlackBG");
    LifeText = SceneComponent<Text>("LifeText");
    BulletText = SceneComponent<Text>("BulletText");
    if (!LifeText || !BulletText)
        WarnMissing("\"LifeText\" or \"BulletText\"", "so life or ammunition is not shown");
    if (GameObject* options = GameObject::Find("OptionsMenu")) {
        OptionsMenu = options;
        if (auto* canvas = options->GetComponent<Canvas>()) canvas->SetEnabled(true);
        options->SetActive(false);
    }
}

void MainHUD::FindOwnWidgets() {
    if (Transform* gauge = OwnDescendant("BulletTimeIdentifier"))
        BulletTimeIdentifier = gauge->GetComponent<Fadeable>();
    if (Transform* line = OwnDescendant("BasicMessage")) BasicMessage = line->GetComponent<Text>();
    if (BasicMessage)
        BasicMessage->SetEnabled(false);
    else
        WarnMissing("\"BasicMessage\" line", "so messages are not shown");
    if (Transform* line = OwnDescendant("SecondaryMessage")) SecondaryMessage = line->GetComponent<Text>();
    if (SecondaryMessage) SecondaryMessage->SetEnabled(false);
    if (Transform* panel = OwnDescendant("PlayerButtons")) PlayerButtons = panel->gameObject();
    if (Transform* panel = OwnDescendant("CarButtons")) {
        CarButtons = panel->gameObject();
        panel->gameObject()->SetActive(false);
    }
    if (Transform* panel = OwnDescendant("AirButtons")) {
        AirButtons = panel->gameObject();
        panel->gameObject()->SetActive(false);
    }
    if (Transform* slider = OwnDescendant("XSensitibitySlider"))
        XSensitibitySlider = slider->GetComponent<Slider>();
    if (Transform* slider = OwnDescendant("YSensitibitySlider"))
        YSensitibitySlider = slider->GetComponent<Slider>();
}

void MainHUD::LoadSensitivities() {
    if (!ConfigSaver::Singleton) return;
    const ::ConfigParameters& settings = ConfigSaver::Singleton->parameters;
    if (XSensitibitySlider) XSensitibitySlider->SetValue(settings.actualXSensitibity, false);
    if (YSensitibitySlider) YSensitibitySlider->SetValue(settings.actualYSensitibity, false);
    ZORFirstPersonController::XSENSITIBITY = settings.actualXSensitibity;
    ZORFirstPersonController::YSENSITIBITY = settings.actualYSensitibity;
}

void MainHUD::LoadMissionTexts() {
    Transform* description = OwnDescendant("MissionDescriptionText");
    Transform* backdrop = OwnDescendant("MissionDescriptionBG");
    Transform* start = OwnDescendant("MissionStartingButton");
    Transform* minimal = OwnDescendant("MissionMinimalInformationText");
    Transform* specific = OwnDescendant("MisisionSpecificInformationText");
    if (!description || !backdrop || !start || !minimal || !specific) return;
    MissionDescriptionText = description->GetComponent<Text>();
    MissionDescriptionBG = backdrop->GetComponent<RawImage>();
    MissionStartingButton = start->GetComponent<Image>();
    MissionMinimalInformationText = minimal->GetComponent<Text>();
    MisisionSpecificInformationText = specific->GetComponent<Text>();
    for (Transform* widget : {description, backdrop, start, minimal, specific}) {
        if (auto* fader = widget->GetComponent<NormalMaterial>()) fader->SetFading(0.0f);
        widget->gameObject()->SetActive(false);
    }
    missionHUDExists = true;
    if (Transform* container = OwnDescendant("MissionsContainer")) container->SetLocalPosition(Vector3::zero);
}

void MainHUD::LoadScoreTexts() {
    Transform* score = OwnDescendant("ScoreText");
    if (!score) return;
    ScoreText = score->GetComponent<Text>();
    scoreHUDExists = static_cast<bool>(ScoreText);
    if (Transform* container = OwnDescendant("ScoresContainer")) container->SetLocalPosition(Vector3::zero);
}

// ---- the operations others call

void MainHUD::ShowBasicMessage(const std::string& text, float time) {
    if (BasicMessage) BasicMessage->text = text;
    basicMessageCounter = time;
}

void MainHUD::ShowSecondaryMessage(const std::string& text, float time) {
    if (SecondaryMessage) SecondaryMessage->text = text;
    secondaryMessageCounter = time;
}

void MainHUD::ShowMissionDescriptionText(const std::string& text, float time) {
    if (!missionHUDExists) return;
    if (MissionDescriptionText) MissionDescriptionText->text = text;
    MissionDescriptionTextTimer = time;
}

void MainHUD::ShowMissionMinimalInformationText(const std::string& text, float time) {
    if (!missionHUDExists) return;
    if (MissionMinimalInformationText) MissionMinimalInformationText->text = text;
    MissionMinimalInformationTextTimer = time;
}

void MainHUD::ShowMisisionSpecificInformationText(const std::string& text, float time) {
    if (!missionHUDExists) return;
    if (MisisionSpecificInformationText) MisisionSpecificInformationText->text = text;
    MisisionSpecificInformationTextTimer = time;
}

void MainHUD::SetScoreText(const std::string& t) {
    if (scoreHUDExists && ScoreText) ScoreText->text = t;
}

void MainHUD::NewStrike() {
    if (StrokeBG) StrokeBG->SetFading(1.0f);
}

// ---- the per-frame steps

void MainHUD::HandleOptions() {
    bool& paused = GenericSceneConfiguration::PAUSE_MODE;
    if (Input::GetKeyDown(KeyCode::Escape) || VirtualButtonReleased("Pause")) {
        if (paused) {
            paused = false;
            GoToMenu();
        } else {
            paused = true;
        }
    }
    if (OptionsMenu) {
        OptionsMenu->SetActive(paused);
        // The sliders and buttons of the pause menu need a free pointer; the character locks it again on play.
        if (paused) {
            Cursor::SetVisible(true);
            Cursor::SetLockState(CursorLockMode::None);
        }
    }
    if (Input::GetKeyDown(KeyCode::R) || VirtualButtonReleased("ReloadScene")) ReloadScene();
    if (paused && (Input::GetKeyDown(KeyCode::Return) || VirtualButtonReleased("ContinueToGame"))) {
        Debug::Log("ContinueToGame");
        paused = false;
    }
    if (paused && VirtualButtonReleased("BackToMenu")) {
        Debug::Log("BackToMenu");
        paused = false;
        GoToMenu();
    }
    if (::MainCharacter::Singleton) UpdateSensitivities();
}

void MainHUD::UpdateMessages() {
    UpdateMessageLine(BasicMessage.get(), basicMessageCounter, basicMessageBlink);
    if (SecondaryMessage)
        UpdateMessageLine(SecondaryMessage.get(), secondaryMessageCounter, secondaryMessageBlink);
}

void MainHUD::UpdateMissionTexts() {
    if (!missionHUDExists) return;
    const float step = kMissionFadeSpeed * Time::deltaTime();
    const bool description = MissionDescriptionTextTimer > 0.0f;
    FadeMissionWidget(MissionDescriptionText.get(), description, step);
    FadeMissionWidget(MissionDescriptionBG.get(), description, step);
    FadeMissionWidget(MissionStartingButton.get(), description, step);
    FadeMissionWidget(MissionMinimalInformationText.get(), MissionMinimalInformationTextTimer > 0.0f, step);
    FadeMissionWidget(MisisionSpecificInformationText.get(), MisisionSpecificInformationTextTimer > 0.0f,
                      step);
    const float dt = Time::deltaTime();
    MissionDescriptionTextTimer -= dt;
    MissionMinimalInformationTextTimer -= dt;
    MisisionSpecificInformationTextTimer -= dt;
}

void MainHUD::UpdateCharacterWidgets(::MainCharacter& character) {
    if (StrokeBG) {
        StrokeBG->speed = kStrokeSpeed;
        // A hit flashes the screen and clears in half a second; death leaves the flash at full.
        if (character.deadState)
            StrokeBG->IncrementFading();
        else
            StrokeBG->DecrementFading();
    }
    if (BlackBG) BlackBG->SetFading(kBlackBGFading);
    if (LifeText) LifeText->text = std::to_string(static_cast<int>(character.life));
    if (BulletText)
        BulletText->text = std::to_string(character.GetActualWeaponActualBullets()) + "/" +
                           std::to_string(character.GetActualWeaponMaxBullets());
}

void MainHUD::UpdateAutoReload(::MainCharacter& character) {
    if (!character.autoReloadSceneOnDead || !character.deadState) {
        timeBeforeAutoReloadSceneOnDead = character.timeBeforeAutoReloadSceneOnDead;
        return;
    }
    if (timeBeforeAutoReloadSceneOnDead <= 0.0f) combat::SceneConnector::JustReloadActualScene();
    timeBeforeAutoReloadSceneOnDead -= Time::deltaTime();
}

void MainHUD::UpdateSensitivities() {
    // A display without both sliders keeps the stored sensitivities.
    if (!XSensitibitySlider || !YSensitibitySlider || !ConfigSaver::Singleton) return;
    ::ConfigParameters& settings = ConfigSaver::Singleton->parameters;
    settings.actualXSensitibity = XSensitibitySlider->value();
    settings.actualYSensitibity = YSensitibitySlider->value();
    if (settings.actualXSensitibity == ZORFirstPersonController::XSENSITIBITY &&
        settings.actualYSensitibity == ZORFirstPersonController::YSENSITIBITY)
        return;
    ZORFirstPersonController::XSENSITIBITY = settings.actualXSensitibity;
    ZORFirstPersonController::YSENSITIBITY = settings.actualYSensitibity;
    ConfigSaver::Singleton->SaveConfig();
}

// ---- helpers

void MainHUD::GoToMenu() {
    if (auto* connector = combat::SceneConnector::Singleton.get())
        connector->GoToLevelByIndex(kMenuBuildIndex);
    else
        Debug::Log("NOTE: There is no SceneConnector");
}

void MainHUD::ReloadScene() {
    auto* connector = combat::SceneConnector::Singleton.get();
    // The wave mode switches scenes by name behind the connector's back, so its level index can be stale:
    // the scene to reload is the one showing.
    const int showing = SceneManager::GetActiveScene().buildIndex;
    if (connector && showing >= 0)
        connector->GoToLevelByIndex(showing);
    else
        combat::SceneConnector::JustReloadActualScene();
}

Transform* MainHUD::OwnDescendant(const char* name) const {
    return foundation::BasicFunctions::GetTransformInChildsByName(transform(), name);
}

void MainHUD::UpdateMessageLine(::Text* line, float& counter, float& blink) {
    if (line) line->SetEnabled(counter > 0.0f && blink > kBlinkVisibleFrom);
    blink += Time::deltaTime();
    if (blink > kBlinkCycle) blink = 0.0f;
    counter = std::max(counter, 0.0f) - Time::deltaTime();
}

void MainHUD::FadeMissionWidget(Component* widget, bool show, float step) {
    if (!widget) return;
    auto* fader = widget->GetComponent<NormalMaterial>();
    if (!fader) return;
    fader->SetFadingByState(show, step);
    widget->gameObject()->SetActive(fader->Fading() > 0.0f);
}
