#pragma once

// Test support: a content folder of its own per test, with a build list and scene files written
// into it, and an engine that reads its scenes from there.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"

class MenuTestScenes : public ::testing::Test {
  protected:
    MenuTestScenes() : dir_(std::filesystem::temp_directory_path() / FolderName()) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "scenes");
    }
    ~MenuTestScenes() override {
        engine_.reset();
        KeyValueStore::Close();
        std::filesystem::remove_all(dir_);
    }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(dir_ / relative) << text;
    }
    // A scene of one plain object named after the scene, so a test can see which one is loaded.
    void PlainScene(const std::string& name) {
        Write("scenes/" + name + ".json", R"({"objects": [{"name": "in )" + name + R"("}]})");
    }
    // The engine, and a store in memory of its own.
    void StartEngine() {
        engine_ = std::make_unique<Engine>(EngineOptions{.contentDir = dir_.string()});
        KeyValueStore::Open("");
        KeyValueStore::DeleteAll();
    }
    // Loads a scene: one frame brings it in, the next starts its objects.
    void Load(const std::string& name) {
        SceneManager::LoadScene(name);
        engine_->Step(2);
    }
    std::string Active() const { return SceneManager::GetActiveScene().name; }
    void Seconds(float seconds) { engine_->Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;

  private:
    // One folder per test and process: the cases of a table run side by side in processes of their own,
    // and the same object address in two of them must not make them share (and delete) one folder.
    static std::string FolderName() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("deadcity-menus-") + test->test_suite_name() + "-" + test->name() +
                           "-" + std::to_string(static_cast<long>(getpid()));
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    }
};
