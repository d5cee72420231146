/*
 * Publishes itself as Singleton on Start and rebuilds the list of pointer positions each frame.
 */
#include "game/framework/vehicles/GameConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/Input.h"

REGISTER_COMPONENT(GameConfiguration, Behaviour) {
    FIELDS(mousePositionList);
}

void GameConfiguration::Start() {
    Singleton = this;
}

void GameConfiguration::Update() {
    mousePositionList.clear();
    // The mouse is at index 0, and touches follow from index 1.
    mousePositionList.push_back(Input::mousePosition());
    for (const Touch& touch : Input::touches())
        mousePositionList.push_back(Vector3(touch.position.x, touch.position.y, 0.0f));
}
