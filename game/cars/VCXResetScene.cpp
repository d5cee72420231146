/*
 * Loads the active scene again by name when R is released, so holding the key down does nothing
 * yet.
 */
#include "game/cars/VCXResetScene.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"

REGISTER_COMPONENT(VCXResetScene, Behaviour) {}

void VCXResetScene::Update() {
    if (Input::GetKeyUp(KeyCode::R)) SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}
