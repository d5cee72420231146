/*
 * Carries the game from scene to scene. GoToLevelByIndex only records the target and sets
 * levelToLoad; Update then raises the cover and calls LoadPending once it is full, or at its next
 * run when there is no cover. With nothing pending, Update lowers the cover again.
 */
#include "game/framework/combat/SceneConnector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Debug.h"
#include "game/framework/combat/Fadeable.h"
#include "game/framework/combat/GenericSceneConfiguration.h"
#include "game/framework/combat/PostProcessHandler.h"

REGISTER_COMPONENT(combat::SceneConnector, Behaviour) {
    FIELDS(levelToLoad, SceneConnectorCamera, LoadingBG, actualLevel);
}

namespace combat {

void SceneConnector::Start() {
    // Without this the load requested below would remove the connector and its cover before the
    // fade-out.
    Object::DontDestroyOnLoad(gameObject());
    Singleton = this;
    if (GameObject* camera = GameObject::Find("SceneConnectorCamera")) {
        SceneConnectorCamera = camera;
        camera->SetActive(false);
    }
    if (GameObject* cover = GameObject::Find("LoadingBG")) LoadingBG = cover->GetComponent<Fadeable>();
    if (!LoadingBG) Debug::Log("NOTE -> there is no LoadingBG, scenes load without a fade");
    GoToLevelByIndex(actualLevel);
}

void SceneConnector::Update() {
    if (!LoadingBG) {
        if (levelToLoad) LoadPending();
        return;
    }
    LoadingBG->speed = kCoverSpeed;
    // Goes by the level the previous update left, so the cover is switched off one update after it
    // reaches zero.
    LoadingBG->gameObject()->SetActive(LoadingBG->GetFading() > 0.0f);
    if (levelToLoad) {
        LoadingBG->IncrementFading();
        if (LoadingBG->GetFading() >= 1.0f) LoadPending();
        return;
    }
    LoadingBG->DecrementFading();
    // Reached only with no load pending, so a pause lasts until the menu has been requested and
    // its load issued.
    if (actualLevel == kBootIndex || actualLevel == kMenuIndex) GenericSceneConfiguration::PAUSE_MODE = false;
}

void SceneConnector::GoToLevelByIndex(int levelIndex) {
    if (::PostProcessHandler* effects = ::PostProcessHandler::Singleton.get())
        effects->gameObject()->SetActive(true);
    // A second call during a fade just replaces the target; the cover keeps its level.
    actualLevel = levelIndex;
    levelToLoad = true;
    if (LoadingBG) LoadingBG->gameObject()->SetActive(true);
}

void SceneConnector::JustReloadActualScene() {
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void SceneConnector::LoadPending() {
    SceneManager::LoadScene(actualLevel);
    levelToLoad = false;
}

}  // namespace combat
