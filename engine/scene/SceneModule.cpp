/*
 * Registers the module that runs pending scene loads after deferred destroys.
 */
#include "engine/scene/SceneModule.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

REGISTER_ENGINE_MODULE(SceneModule, 0);

void SceneModule::AfterDestroys() {
    SceneManager::ProcessPending(engine_);
}
