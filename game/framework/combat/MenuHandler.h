#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericSplineFunction.h"

class Button3D;
class Camera;
class GenericText;
class MenuButton2D;

// The 3D start menu.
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
};
