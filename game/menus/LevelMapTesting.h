#pragma once

// For the tests that play a shipped level map headless.

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace LevelMapTesting {

// The map's scene file, or an empty string when the content folder is not there.
inline std::string ScenePath(const std::string& map) {
    const std::string path = Resources::ContentPath("scenes/" + map + ".json");
    return std::filesystem::exists(path) ? path : std::string();
}

// Loads the map with its navigation mesh baked afresh: a test never reads or writes the shared cache.
inline bool Load(Engine& engine, const std::string& path) {
    engine.GetModule<NavigationWorld>()->SetCacheEnabled(false);
    if (!SceneLoader::LoadSceneFile(path)) return false;
    if (!NavigationWorld::current()->hasMesh()) NavigationWorld::current()->BakeFromScene();
    return true;
}

}  // namespace LevelMapTesting
