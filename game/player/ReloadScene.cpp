#include "game/player/ReloadScene.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Input.h"
#include "engine/ui/GUILayout.h"

REGISTER_COMPONENT(ReloadScene, Behaviour) {
    METHODS(Reload);
}

void ReloadScene::Update() {
    if (Input::GetKeyDown(KeyCode::R)) Reload();
}

void ReloadScene::OnGUI() {
    if (GUILayout::Button("Reload")) Reload();
}

// Scenes opened outside the build list have no build index and are reloaded by name.
void ReloadScene::Reload() {
    const Scene active = SceneManager::GetActiveScene();
    if (active.buildIndex >= 0)
        SceneManager::LoadScene(active.buildIndex);
    else
        SceneManager::LoadScene(active.name);
}
