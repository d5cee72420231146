#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericSplineFunction.h"

class Button3D;
class Camera;
class GenericButton;
class GenericText;
class MenuButton2D;

// The 3D start menu: the camera slides between four stations (scene, detail level, difficulty, version
// notes); presses are dispatched by button name, with a quarter-second lock between them, and the choices
// go into the scene configuration's statics.
class MenuHandler : public ::Behaviour {
  public:
    enum class MenuState {
        selectingSceneLevel,
        selectingDetailLevel,
        selectingDifficulty,
        showingPackUpdates
    };

    static inline Ref<::MenuHandler> Singleton;

    Ref<::MenuButton2D> MenuButton_Back;
    Ref<::MenuButton2D> MenuButton_Continue;
    Ref<::Button3D> actualSelectedSceneButton;
    Ref<::Button3D> actualDetailLevelButton;
    Ref<::Button3D> actualDifficulySceneButton;
    float counterBetweenSelections = 0.0f;
    Ref<::GenericText> textPackUpdates;
    Ref<::Camera> menuCamera;
    Vector3 cameraBasePosition;
    Vector3 cameraTarget;
    ::GenericSplineFunction cameraMovementSpline;
    int selectedLevel = 2;
    ::MenuHandler::MenuState menuState = ::MenuHandler::MenuState::selectingSceneLevel;

    static constexpr const char* VERSION = "2.1.9.6";
    static constexpr float kTimeBetweenSelections = 0.25f;
    // The stations lie 120 apart along x.
    static constexpr float kStationSpacing = 120.0f;
    static constexpr float kCameraSpeed = 10000.0f;
    static constexpr int kVersionFontSize = 180;

    void Start() override;
    void Update() override;

    void HandleButton(::GenericButton* button);
    void SetActualDetailLevelButton(::GenericButton* button);
    void SetActualSelectedSceneButton(::GenericButton* button);
    void SetActualSelectedDifficultyButton(::GenericButton* button);

  private:
    void Continue();
    void Back();
    void ChooseDifficulty(::GenericButton* button, const std::string& word);
    bool StateHasSelection() const;
    void FadeButtons();
    void MoveCamera();
    void WriteVersionPage();
    static void Select(Ref<::Button3D>& group, ::GenericButton* button);
    static void Preselect(Ref<::Button3D>& group, const std::string& name);
};
