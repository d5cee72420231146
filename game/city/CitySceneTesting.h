#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/storage/KeyValueStore.h"

// The city scene as it ships, loaded headless at 60 frames a second on an empty store, with its player.
// A test without the content folder is skipped.
class CitySceneTest : public ::testing::Test {
  protected:
    static constexpr float kFps = 60.0f;

    explicit CitySceneTest(int seed) : engine{EngineOptions{.simulatedFps = kFps, .seed = seed}} {}

    void SetUp() override {
        namespace fs = std::filesystem;
        if (!fs::exists(Resources::ContentPath("scenes/sandbox.json")))
            GTEST_SKIP() << "no content folder with the city scene";
        Application::SetPersistentDataPath((fs::temp_directory_path() / "deadcity-city-tests").string());
        KeyValueStore::Open("");
        ASSERT_TRUE(SceneManager::LoadSceneNow("sandbox"));
        player = GameObject::Find("FPS Player");
        ASSERT_NE(player, nullptr);
    }
    // For a fixture's own SetUp after this one: false when the scene is not there to use.
    bool Loaded() const { return !IsSkipped() && !HasFatalFailure(); }
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }

    Engine engine;
    GameObject* player = nullptr;
};
