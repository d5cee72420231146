#include "game/framework/combat/GameButton2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Input.h"
#include "game/framework/combat/SceneConnector.h"

REGISTER_COMPONENT(GameButton2D, Button2D) {}

void GameButton2D::DoWhenDetected() {
    if (combat::SceneConnector* connector = combat::SceneConnector::Singleton.get()) connector->GoToMenu();
}

// Every frame of the hold asks again; the connector only re-aims its pending load.
void GameButton2D::UpdateExtended() {
    if (Input::GetKey(KeyCode::Escape) && gameObject()->name() == "GameButton_Back") DoWhenDetected();
}
