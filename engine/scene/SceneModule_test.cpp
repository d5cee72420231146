/*
 * Checks what modules and objects learn about scenes as they change. SettingsReader, a module
 * registered just for these tests, appends a line to g_told for each load and unload, and the
 * tests compare the whole list, so order and extra calls count too.
 */
#include "engine/scene/SceneModule.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;

// What the modules were told, in order: the scene's name and its "test" settings.
std::vector<std::string> g_told;

// Records null settings as "none", so absent settings can be told from a previous scene's
// leftovers.
class SettingsReader : public EngineModule {
  public:
    explicit SettingsReader(Engine&) {}
    void SceneLoaded(const Scene& scene) override {
        const nlohmann::json& mine = scene.settings("test");
        g_told.push_back("loaded " + scene.name + " " + (mine.is_null() ? "none" : mine.dump()));
    }
    void SceneUnloading(const Scene& scene) override {
        g_told.push_back("unloading " + scene.name);
        // Adds an extra entry if a destroyed Crate outlives its frame, which breaks the list
        // comparison.
        if (GameObject::Find("Crate")) g_told.push_back("the crate is still there");
    }
};
REGISTER_ENGINE_MODULE(SettingsReader, 900);

class SceneModuleTest : public ::testing::Test {
  protected:
    SceneModuleTest() {
        // Runs after the engine member is built, so anything told during its construction is
        // dropped.
        g_told.clear();
        fs::create_directories(dir_ / "scenes");
        std::ofstream(dir_ / "scenes/misty.json")
            << R"({"settings": {"test": {"fog": 0.5}, "render": {"fog": true}}, "objects": []})";
        std::ofstream(dir_ / "scenes/plain.json") << R"({"objects": []})";
    }
    ~SceneModuleTest() override { fs::remove_all(dir_); }

    // Must come before engine, whose initialiser reads it. The process id keeps parallel runs
    // apart.
    const fs::path dir_ = fs::temp_directory_path() / ("deadcity-scene-module-" + std::to_string(getpid()));
    Engine engine{EngineOptions{.contentDir = dir_.string()}};
};

// The first entry ends in a space because the scene before the first load has no name.
TEST_F(SceneModuleTest, ModulesReadTheSettingsOfTheSceneTheyAreGiven) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("misty"));
    ASSERT_TRUE(SceneManager::LoadSceneNow("plain"));
    EXPECT_EQ(g_told, (std::vector<std::string>{"unloading ", "loaded misty {\"fog\":0.5}", "unloading misty",
                                                "loaded plain none"}))
        << "a scene without settings must not keep the previous scene's";
}

// A kept object moves to a scene of its own, which has no settings.
TEST_F(SceneModuleTest, ObjectsKnowTheSceneTheyBelongTo) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("misty"));
    GameObject* lamp = GameObject::Create("Lamp");
    GameObject* kept = GameObject::Create("Kept");
    Object::DontDestroyOnLoad(kept);
    EXPECT_EQ(lamp->scene().name, "misty");
    EXPECT_EQ(lamp->scene().settings("test").value("fog", 0.0), 0.5);
    EXPECT_EQ(lamp->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(kept->scene().name, "DontDestroyOnLoad");
    EXPECT_TRUE(kept->scene().settings("test").is_null());
}

// The destroy and the load fall in the same frame. If the load ran first, SceneUnloading would
// still find the crate and add its line.
TEST_F(SceneModuleTest, ARequestedLoadHappensAfterTheFramesDeferredDestroys) {
    Object::Destroy(GameObject::Create("Crate"));
    SceneManager::LoadScene("plain");
    EXPECT_TRUE(g_told.empty()) << "a requested load waits for the end of the frame";
    engine.Step(1);
    EXPECT_EQ(g_told, (std::vector<std::string>{"unloading ", "loaded plain none"}));
}

}  // namespace
