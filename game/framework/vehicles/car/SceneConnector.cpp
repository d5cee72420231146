/*
 * Keeps one object alive across scene loads and lets the number keys 1 to 4 switch levels.
 */
#include "game/framework/vehicles/car/SceneConnector.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Debug.h"
#include "engine/services/Input.h"

REGISTER_COMPONENT(car::SceneConnector, Behaviour) {
    FIELDS(actualLevel);
}

namespace car {

namespace {
constexpr KeyCode kLevelKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
}  // namespace

void SceneConnector::Start() {
    // Must come before the load below, which would otherwise destroy this object with its scene.
    Object::DontDestroyOnLoad(gameObject());
    if (SceneManager::sceneCountInBuildSettings() > 1) {
        SceneManager::LoadScene(actualLevel);
        return;
    }
    Debug::LogWarning(
        "WARNING: You need to include scenes in the proper way inside Build Settings to run this scene, see "
        "the "
        "documentation to see how");
    gameObject()->SetActive(false);
}

// Key 1 is entry 0 and loads scene 1, so no key leads to scene 0.
void SceneConnector::Update() {
    for (int i = 0; i < 4; ++i)
        if (Input::GetKeyDown(kLevelKeys[i])) LoadLevel(i + 1);
}

void SceneConnector::LoadLevel(int index) {
    actualLevel = index;
    SceneManager::LoadScene(index);
}

}  // namespace car
