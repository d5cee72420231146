/*
 * Switches between scenes, built either by registered functions or from JSON files in the content
 * folder. A load request is checked and stored in a single pending slot; ProcessPending later
 * takes it out and LoadSceneNow does the switch, so the running scene is not torn down in the
 * middle of a frame's work. LoadSceneNow can also be called directly and then switches at once.
 * The build list, the registered scenes and the pending request share one State per run.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Debug.h"
#include "engine/services/RunState.h"

using nlohmann::json;

namespace {
// What the scene manager knows in one run; the loaded scene itself is the world's.
struct State {
    // The position in this list is the build index. An empty string holds the place of an entry
    // that was refused.
    std::vector<std::string> buildScenes;
    // Looked up before the content folder: a function registered here is used even when a file of
    // the same name exists.
    std::map<std::string, std::function<void()>, std::less<>> codeScenes;
    // Goes up with each load, so loading the same scene twice gives two different handles.
    int nextHandle = World::kFirstScene + 1;
    std::string pendingName;
    bool hasPending = false;
    // Shared with the caller of LoadSceneAsync, who polls it; null for a plain LoadScene.
    std::shared_ptr<AsyncOperation> pendingOp;
};
const RunSlot<State> runState;

State& state() {
    return *runState;
}

// Far longer than any real name, far shorter than the system's limit on a file name.
constexpr size_t kLongestSceneName = 128;

// A scene is named, never given as a path: the name must not reach outside content/scenes.
bool IsSceneName(std::string_view name) {
    // Without separators or dots a name cannot form "../x" or bring its own extension. The cast to
    // unsigned char matters for UTF-8: where char is signed, bytes from 0x80 up would be negative
    // and be refused as control characters.
    return !name.empty() && name.size() <= kLongestSceneName &&
           name.find_first_of("/\\.") == std::string_view::npos &&
           std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

bool CheckSceneName(std::string_view name) {
    if (IsSceneName(name)) return true;
    Debug::LogError("Scene name '" + std::string(name) +
                    "' refused: a scene is named as in build.json, without '/', '\\' or '.'");
    return false;
}

std::string ScenePath(std::string_view name) {
    return Resources::ContentPath("scenes/" + std::string(name) + ".json");
}

// Looks only at whether the file is there. A file that cannot be parsed passes this test and is
// reported when the load is carried out.
bool SceneExists(std::string_view name) {
    return state().codeScenes.count(std::string(name)) || ContentReader::IsFile(ScenePath(name));
}

// The scene file as JSON, or nullopt after one error saying why it is not loaded.
std::optional<json> ReadSceneFile(std::string_view name, const std::string& path) {
    std::string error;
    std::optional<json> doc = SceneLoader::ReadSceneFile(path, error);
    if (!doc) {
        // An active scene without a name means none has been loaded yet, so there is no current
        // scene to mention.
        bool running = !World::current().activeScene().name.empty();
        Debug::LogError(path + ": " + error + "; scene '" + std::string(name) + "' not loaded" +
                        (running ? ", the current scene stays" : ""));
    }
    return doc;
}

// There is one slot, so a later request in the same frame replaces an earlier one.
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

// On failure the build list set before stays as it was.
bool SceneManager::LoadBuildSettings(const std::string& path) {
    ContentReader reader(path);
    auto doc = reader.ReadFile();
    if (!doc) return false;
    const json* scenes = ContentReader::Member(*doc, "scenes");
    if (!scenes || !scenes->is_array()) {
        reader.Error("expected {\"scenes\": [\"name\", …]}");
        return false;
    }
    // A bad entry keeps its place (as a name that never loads) so the build indices stay.
    std::vector<std::string> names;
    for (size_t i = 0; i < scenes->size(); ++i) {
        std::string name;
        // For ["menu", 5, "city"] the list becomes "menu", "", "city" with one error, and "city"
        // keeps index 2.
        if (!ContentReader::ToText((*scenes)[i], name) || !IsSceneName(name)) {
            reader.Error(
                "scene " + std::to_string(i), "",
                ContentReader::Describe((*scenes)[i]) + " is not a scene name (no '/', '\\' or '.')");
            name.clear();
        }
        names.push_back(std::move(name));
    }
    SetBuildScenes(std::move(names));
    return true;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(state().buildScenes.size());
}

std::string SceneManager::SceneNameAt(int index) {
    auto& b = state().buildScenes;
    // An empty result covers both an index out of range and a refused entry; callers treat the two
    // alike.
    return index >= 0 && index < static_cast<int>(b.size()) ? b[static_cast<size_t>(index)] : std::string();
}

int SceneManager::BuildIndexOf(std::string_view name) {
    auto& b = state().buildScenes;
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i] == name) return static_cast<int>(i);
    // -1 marks a scene outside the build list, which can still be loaded by name. With duplicates
    // the first position counts.
    return -1;
}

void SceneManager::LoadScene(std::string_view name) {
    if (!CheckSceneName(name)) return;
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
    // Goes through the name checks again, since SetBuildScenes stores its names unchecked.
    LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!CheckSceneName(name)) {
        // A refused load still returns an operation, already done, so a caller waiting on isDone
        // does not wait forever.
        op->isDone = true;
        return op;
    }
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
    // An own copy, since the view may point into a string that goes away with the old scene.
    std::string name(nameView);
    if (!CheckSceneName(name)) return false;
    if (!SceneExists(name)) {
        Debug::LogError("Scene '" + name + "' does not exist");
        return false;
    }
    // Read before the current scene is finished: a scene that cannot be read is not loaded.
    auto code = s.codeScenes.find(name);
    std::optional<json> doc;
    if (code == s.codeScenes.end()) {
        doc = ReadSceneFile(name, ScenePath(name));
        if (!doc) return false;
    }
    Engine* engine = Engine::current();
    World& world = World::current();
    // Sent while the old scene's objects still exist, so listeners can read them one last time.
    if (engine) engine->NotifySceneUnloading(world.activeScene());
    world.UnloadScene(-1, true);
    Scene next;
    next.handle = s.nextHandle++;
    next.name = name;
    next.buildIndex = BuildIndexOf(name);
    next.isLoaded = true;
    if (engine) {
        // Reset before the new objects are made, so their first callbacks already see the new
        // scene's time.
        engine->time().timeSinceLevelLoad = 0.0;
    }
    if (doc) {
        next.path = ScenePath(name);
        // Settings of the wrong kind cost one error and are left unset; the objects of the scene
        // load all the same.
        if (const json* settings = ContentReader::Member(*doc, "settings")) {
            if (settings->is_object())
                next.settingsFile = std::make_shared<const json>(*settings);
            else
                ContentReader(next.path).Error("settings", {},
                                               "expected an object, got " +
                                                   ContentReader::Describe(*settings) +
                                                   "; the scene loads with default settings");
        }
    }
    // Has to come before the objects are built, because they are created in whichever scene is
    // active.
    world.SetActiveScene(next);
    if (doc)
        SceneLoader::LoadSceneJson(*doc, next.path);
    else
        code->second();
    if (engine) engine->NotifySceneLoaded(world.activeScene());
    return true;
}

Scene SceneManager::GetActiveScene() {
    return World::current().activeScene();
}

const json& SceneManager::GetSceneSettings(std::string_view section) {
    return World::current().activeScene().settings(section);
}

// Registering a name again replaces its function.
void SceneManager::RegisterScene(std::string name, std::function<void()> build) {
    state().codeScenes[std::move(name)] = std::move(build);
}

void SceneManager::ProcessPending(Engine&) {
    // Runs on every call, whether or not a scene is waiting.
    Resources::Advance();
    auto& s = state();
    if (!s.hasPending) return;
    if (s.pendingOp && !s.pendingOp->allowSceneActivation) {
        // Loaded as far as it goes without switching; waits for permission.
        s.pendingOp->progress = 0.9f;
        return;
    }
    // The slot is emptied before the load, because code run while the scene is built may request
    // the next one; clearing it afterwards would lose that request.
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
