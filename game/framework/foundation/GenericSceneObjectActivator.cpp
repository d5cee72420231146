/*
 * Sets the listed objects active or inactive from the state of the F key.
 */
#include "game/framework/foundation/GenericSceneObjectActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Input.h"

REGISTER_COMPONENT(GenericSceneObjectActivator, Behaviour) {
    FIELDS(sceneObjectsToActivateList);
}

void GenericSceneObjectActivator::Update() {
    // Applied on each Update, so a change made to a listed object elsewhere lasts only until the
    // next one.
    ShowAll(Input::GetKey(KeyCode::F));
}

void GenericSceneObjectActivator::ShowAll(bool active) {
    for (const Ref<::GameObject>& go : sceneObjectsToActivateList)
        if (go) go->SetActive(active);
}
