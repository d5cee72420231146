#include "engine/scene/SceneManager.h"

#include <filesystem>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Debug.h"
#include "engine/services/RunState.h"

using nlohmann::json;

namespace {
// What the scene manager knows in one run; the loaded scene itself is the world's.
struct State {
    std::vector<std::string> buildScenes;
    std::map<std::string, std::function<void()>, std::less<>> codeScenes;
    int nextHandle = World::kFirstScene + 1;
    std::string pendingName;
    bool hasPending = false;
    std::shared_ptr<AsyncOperation> pendingOp;
};
const RunSlot<State> runState;

State& state() {
    return *runState;
}

std::string ScenePath(std::string_view name) {
    return Resources::ContentPath("scenes/" + std::string(name) + ".json");
}

bool SceneExists(std::string_view name) {
    return state().codeScenes.count(std::string(name)) || std::filesystem::exists(ScenePath(name));
}

void Request(std::string name, std::shared_ptr<AsyncOperation> op) {
    auto& s = state();
    s.pendingName = std::move(name);
    s.hasPending = true;
    s.pendingOp = std::move(op);
}
}  // namespace

void SceneManager::SetBuildScenes(std::vector<std::string> names) {
    state().buildScenes = std::move(names);
}

bool SceneManager::LoadBuildSettings(const std::string& path) {
    json doc = SceneLoader::ReadJsonFile(path);
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        Debug::LogError(path + ": expected {\"scenes\": [\"name\", …]}");
        return false;
    }
    std::vector<std::string> names;
    for (const json& n : doc["scenes"])
        if (n.is_string()) names.push_back(n.get<std::string>());
    SetBuildScenes(std::move(names));
    return true;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(state().buildScenes.size());
}

std::string SceneManager::SceneNameAt(int index) {
    auto& b = state().buildScenes;
    return index >= 0 && index < static_cast<int>(b.size()) ? b[static_cast<size_t>(index)] : std::string();
}

int SceneManager::BuildIndexOf(std::string_view name) {
    auto& b = state().buildScenes;
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i] == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(std::string_view name) {
    if (!SceneExists(name)) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded: it is not in the build or the content folder");
        return;
    }
    Request(std::string(name), nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
    std::string name = SceneNameAt(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!SceneExists(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded");
        op->isDone = true;
        return op;
    }
    op->progress = 0.1f;
    Request(std::string(name), op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string name = SceneNameAt(buildIndex);
    if (name.empty()) {
        auto op = std::make_shared<AsyncOperation>();
        op->isDone = true;
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return op;
    }
    return LoadSceneAsync(name);
}

bool SceneManager::LoadSceneNow(std::string_view nameView) {
    auto& s = state();
    std::string name(nameView);
    if (!SceneExists(name)) {
        Debug::LogError("Scene '" + name + "' does not exist");
        return false;
    }
    Engine* engine = Engine::current();
    World& world = World::current();
    if (engine) engine->NotifySceneUnloading(world.activeScene());
    world.UnloadScene(-1, true);
    Scene next;
    next.handle = s.nextHandle++;
    next.name = name;
    next.buildIndex = BuildIndexOf(name);
    next.isLoaded = true;
    if (engine) {
        engine->time().timeSinceLevelLoad = 0.0;
    }
    auto code = s.codeScenes.find(name);
    json doc;
    if (code == s.codeScenes.end()) {
        next.path = ScenePath(name);
        doc = SceneLoader::ReadJsonFile(next.path);
        if (doc.is_object() && doc.contains("settings") && doc["settings"].is_object())
            next.settingsFile = std::make_shared<const json>(doc["settings"]);
    }
    world.SetActiveScene(next);
    if (code != s.codeScenes.end()) {
        code->second();
    } else if (doc.is_object()) {
        SceneLoader::LoadSceneJson(doc, next.path);
    }
    if (engine) engine->NotifySceneLoaded(world.activeScene());
    return true;
}

Scene SceneManager::GetActiveScene() {
    return World::current().activeScene();
}

const json& SceneManager::GetSceneSettings(std::string_view section) {
    return World::current().activeScene().settings(section);
}

void SceneManager::RegisterScene(std::string name, std::function<void()> build) {
    state().codeScenes[std::move(name)] = std::move(build);
}

void SceneManager::ProcessPending(Engine&) {
    Resources::Advance();
    auto& s = state();
    if (!s.hasPending) return;
    if (s.pendingOp && !s.pendingOp->allowSceneActivation) {
        // Loaded as far as it goes without switching; waits for permission.
        s.pendingOp->progress = 0.9f;
        return;
    }
    std::string name = s.pendingName;
    auto op = s.pendingOp;
    s.hasPending = false;
    s.pendingOp.reset();
    LoadSceneNow(name);
    if (op) {
        op->progress = 1.0f;
        op->isDone = true;
    }
}
