#include "game/framework/combat/MenuHandler.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/framework/combat/Button3D.h"
#include "game/framework/combat/GenericText.h"
#include "game/framework/combat/MenuButton2D.h"

REGISTER_ENUM(MenuHandler::MenuState, "selectingSceneLevel", "selectingDetailLevel", "selectingDifficulty",
              "showingPackUpdates");
REGISTER_COMPONENT(MenuHandler, Behaviour) {
    type.Field("MenuButton_Back", &MenuHandler::MenuButton_Back)
        .Field("MenuButton_Continue", &MenuHandler::MenuButton_Continue)
        .Field("actualSelectedSceneButton", &MenuHandler::actualSelectedSceneButton)
        .Field("actualDetailLevelButton", &MenuHandler::actualDetailLevelButton)
        .Field("actualDifficulySceneButton", &MenuHandler::actualDifficulySceneButton)
        .Field("counterBetweenSelections", &MenuHandler::counterBetweenSelections)
        .Field("textPackUpdates", &MenuHandler::textPackUpdates)
        .Field("menuCamera", &MenuHandler::menuCamera)
        .Field("cameraBasePosition", &MenuHandler::cameraBasePosition)
        .Field("cameraTarget", &MenuHandler::cameraTarget)
        .Field("cameraMovementSpline", &MenuHandler::cameraMovementSpline)
        .Field("selectedLevel", &MenuHandler::selectedLevel)
        .Field("menuState", &MenuHandler::menuState);
}
