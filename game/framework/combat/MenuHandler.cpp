#include "game/framework/combat/MenuHandler.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/framework/combat/Button3D.h"
#include "game/framework/combat/GenericText.h"
#include "game/framework/combat/MenuButton2D.h"

REGISTER_ENUM(MenuHandler::MenuState, "selectingSceneLevel", "selectingDetailLevel", "selectingDifficulty",
              "showingPackUpdates");
REGISTER_COMPONENT(MenuHandler, Behaviour) {
    FIELDS(MenuButton_Back, MenuButton_Continue, actualSelectedSceneButton, actualDetailLevelButton,
           actualDifficulySceneButton, counterBetweenSelections, textPackUpdates, menuCamera,
           cameraBasePosition, cameraTarget, cameraMovementSpline, selectedLevel, menuState);
}
