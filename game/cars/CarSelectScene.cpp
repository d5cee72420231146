#include "game/cars/CarSelectScene.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneGenerators.h"
#include "game/cars/PeripheryScenery.h"
#include "game/cars/VCXCamManager.h"
#include "game/cars/VCXCarCamera.h"
#include "game/cars/VCXCarCameraConfig.h"
#include "game/cars/VCXCarChange.h"
#include "game/cars/VCXCarControllerV2.h"

namespace {

constexpr float kSpacing = 9.0f;
const Vector3 kStartView(12.0f, 140.0f, 0.0f);  // the selection screen's own view direction
const Color kPaints[CarSelectScene::kCars] = {
    {0.70f, 0.10f, 0.10f, 1}, {0.10f, 0.30f, 0.70f, 1}, {0.85f, 0.75f, 0.20f, 1}, {0.20f, 0.50f, 0.25f, 1}};

}  // namespace

void CarSelectScene::Build(std::vector<GameObject*>& roots) {
    roots.push_back(PeripheryScenery::Floor("Ground", 500, 500, 0.0f, Color(0.35f, 0.36f, 0.38f, 1)));
    for (int i = 0; i < kCars; ++i) {
        VCXCarControllerV2* model = PeripheryScenery::PlayerFamilyCar(
            "Car " + std::to_string(i + 1), Vector3((i - 1.5f) * kSpacing, 0.9f, 0), 0.0f, kPaints[i]);
        auto* config = model->gameObject()->AddComponent<VCXCarCameraConfig>();
        config->distance = 7.0f;
        config->height = 3.0f;
        roots.push_back(model->gameObject());
    }
    GameObject* rig = GameObject::Create("Main Camera");
    rig->SetTag("MainCamera");
    rig->transform()->SetPosition(Vector3(0, 5, -15));
    rig->transform()->SetEulerAngles(kStartView);
    rig->AddComponent<Camera>()->farClipPlane = 1000.0f;
    // The car cameras wait, switched off, until a car is chosen.
    auto* chase = rig->AddComponent<VCXCarCamera>();
    chase->SetEnabled(false);
    auto* manager = rig->AddComponent<VCXCamManager>();
    manager->carCamera = chase;
    manager->SetEnabled(false);
    rig->AddComponent<VCXCarChange>();
    roots.push_back(rig);
}

namespace {

[[maybe_unused]] const bool kRegistered = SceneGenerators::Register(
    CarSelectScene::kGenerator,
    [](const nlohmann::json&, std::vector<GameObject*>& roots) { CarSelectScene::Build(roots); });

}  // namespace
