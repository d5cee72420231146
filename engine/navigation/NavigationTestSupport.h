#pragma once

// Shared set-up of the navigation tests: a fresh engine whose cache lives in a
// temporary folder, and a floor with a box obstacle baked through the triangle API.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildInput.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/services/Application.h"

class NavTestFolder {
  public:
    NavTestFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("nav-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        Application::SetPersistentDataPath(path_.string());
    }
    ~NavTestFolder() {
        Application::SetPersistentDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A 20 × 20 m floor centred on the origin with a 4 × 2 × 8 m box standing in its middle.
inline NavMeshBuildInput FloorWithBox() {
    NavMeshBuildInput input;
    input.AddGround(Vector3::zero, 20.0f, 20.0f);
    input.AddBox(Matrix4x4::identity, Vector3(0, 1, 0), Vector3(4, 2, 8), NavMeshBuildInput::kObstacle);
    return input;
}

inline NavMeshSettings FastSettings() {
    NavMeshSettings s;
    s.cellSize = 0.25f;
    s.tileSize = 48;
    return s;
}

class NavFixture {
  public:
    NavFixture() : world(*engine.GetModule<NavigationWorld>()) {}

    bool BakeFloor() { return world.Bake(FloorWithBox(), FastSettings()); }

    NavMeshAgent* Agent(const Vector3& at, const char* name = "Agent") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }

    // Steps until `done` holds or `maxFrames` pass; returns the frames used.
    template <class F>
    int StepUntil(F done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return i;
            engine.Step(1);
        }
        return maxFrames;
    }

    NavTestFolder folder;
    Engine engine;
    NavigationWorld& world;
};
