#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"

class Engine;

// A scene load running across frames, for loading bars.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

// Switches scenes: one scene at a time, loaded at the end of the frame that asks.
// The loaded scene is the world's; the build list, the scenes made in code and
// a pending load belong to the running engine (a fresh engine knows none).
class SceneManager {
  public:
    // Scene names in build order (index = build index), usually from content/build.json.
    static void SetBuildScenes(std::vector<std::string> names);
    static bool LoadBuildSettings(const std::string& path);
    static int sceneCountInBuildSettings();
    static std::string SceneNameAt(int buildIndex);
    static int BuildIndexOf(std::string_view name);

    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Loads at once (start-up and tests); false when the scene does not exist.
    static bool LoadSceneNow(std::string_view name);

    static Scene GetActiveScene();
    // Settings section of the active scene file ("physics", "navigation", "render", …); null when absent.
    // Modules read them from the Scene handed to EngineModule::SceneLoaded instead.
    static const nlohmann::json& GetSceneSettings(std::string_view section);

    // A scene built by code instead of a file (tests, generated maps).
    static void RegisterScene(std::string name, std::function<void()> build);

    // Engine side: the deferred load, at the end of the frame (SceneModule).
    static void ProcessPending(Engine& engine);
};
