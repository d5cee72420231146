/*
 * Builds the car selection screen in code: Build adds the floor, dashboard and skid marks, then
 * parks the cars in a loop, and last makes one camera object that carries both the selection
 * screen and the car cameras. The last car of the loop becomes the truck: it is renamed, given a
 * trailer by HangTrailer and viewed from farther away. The car cameras start disabled, which
 * leaves the view to the selection screen until a car is chosen.
 */
#include "game/cars/CarSelectScene.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneGenerators.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/cars/PeripheryScenery.h"
#include "game/cars/PlayerCarBuild.h"
#include "game/cars/VCXCamManager.h"
#include "game/cars/VCXCarCamera.h"
#include "game/cars/VCXCarCameraConfig.h"
#include "game/cars/VCXCarChange.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXCharacterController.h"
#include "game/cars/VCXDashboardInputs.h"
#include "game/cars/VCXTruckTrailer.h"
#include "game/cars/VCXUIDashboardDisplay.h"
#include "game/city/CityObjects.h"

namespace {

constexpr float kSpacing = 9.0f;
const Vector3 kStartView(12.0f, 140.0f, 0.0f);  // the selection screen's own view direction
// One paint for each car, by index. The array is sized by kCars: a smaller kCars stops this
// compiling, and a larger one leaves the extra cars with a default Color.
const Color kPaints[CarSelectScene::kCars] = {{0.70f, 0.10f, 0.10f, 1},
                                              {0.10f, 0.30f, 0.70f, 1},
                                              {0.85f, 0.75f, 0.20f, 1},
                                              {0.20f, 0.50f, 0.25f, 1},
                                              {0.45f, 0.45f, 0.48f, 1}};
const Color kTyre(0.08f, 0.08f, 0.08f, 1);

// A trailer hung behind the truck: its own two wheels on the truck's body, turned by the truck's gas.
void HangTrailer(VCXCarControllerV2& truck) {
    // A child of the truck, centred 5.4 behind it, so the 5 long box spans z = -2.9 to -7.9 in the
    // truck's frame.
    GameObject* trailer = CityObjects::Make("Trailer", truck.gameObject(), Vector3(0, 0.2f, -5.4f));
    PeripheryScenery::Shape("Trailer Box", trailer, "Cube", Vector3(0, 0.4f, 0), Vector3(2.0f, 1.6f, 5.0f),
                            Color(0.75f, 0.75f, 0.72f, 1));
    CityObjects::AddBox(trailer, Vector3(0, 0.2f, 0), Vector3(2.0f, 1.0f, 5.0f));
    auto* hitch = trailer->AddComponent<VCXTruckTrailer>();
    for (float side : {-1.0f, 1.0f}) {
        GameObject* mount = CityObjects::Make(side < 0 ? "Trailer Wheel L" : "Trailer Wheel R", trailer,
                                              Vector3(side * 0.85f, -0.5f, -1.6f));
        auto* wheel = mount->AddComponent<WheelCollider>();
        wheel->radius = PlayerCarBuild::kWheelRadius;
        wheel->suspensionDistance = PlayerCarBuild::kSuspensionDistance;
        // The tyre is a sibling of the wheel mount at the same spot. The mesh under it holds the
        // 90 degree tilt that lays the cylinder on its side, so the tyre object can be turned
        // without losing that tilt.
        GameObject* tyre = CityObjects::Make("Trailer Tyre", trailer, mount->transform()->localPosition());
        PeripheryScenery::Shape("Tyre Mesh", tyre, "Cylinder", Vector3::zero,
                                Vector3(2 * wheel->radius, 0.125f, 2 * wheel->radius), kTyre)
            ->transform()
            ->SetLocalEulerAngles(Vector3(0, 0, 90));
        // The two lists run in parallel: a collider and its tyre share one index.
        hitch->wheelColliders.push_back(wheel);
        hitch->wheelTransforms.push_back(tyre->transform());
    }
}

// The needles and the three readings at the bottom right; every car looks for it when it starts.
GameObject* Dashboard() {
    Canvas* canvas = PeripheryScenery::ScreenCanvas("Dashboard", 25);
    GameObject* board = canvas->gameObject();
    auto* inputs = board->AddComponent<VCXDashboardInputs>();
    auto* display = board->AddComponent<VCXUIDashboardDisplay>();
    // The labels are anchored at the bottom right, so negative x offsets move them left and
    // positive y offsets move them up.
    const Vector2 corner(1.0f, 0.0f);
    display->RPMLabel =
        PeripheryScenery::Label(canvas, "RPM", "0", corner, Vector2(-220, 40), Vector2(100, 30));
    display->KMHLabel =
        PeripheryScenery::Label(canvas, "KMH", "0", corner, Vector2(-130, 40), Vector2(100, 30));
    display->GearLabel =
        PeripheryScenery::Label(canvas, "Gear", "1", corner, Vector2(-50, 40), Vector2(60, 30));
    // Each needle is a text label showing a bar. The inputs component takes the label's object,
    // while the display takes the labels themselves.
    inputs->RPMNeedle =
        PeripheryScenery::Label(canvas, "RPM Needle", "|", corner, Vector2(-220, 80), Vector2(10, 40))
            ->gameObject();
    inputs->KMHNeedle =
        PeripheryScenery::Label(canvas, "KMH Needle", "|", corner, Vector2(-130, 80), Vector2(10, 40))
            ->gameObject();
    return board;
}

}  // namespace

void CarSelectScene::Build(std::vector<GameObject*>& roots) {
    roots.push_back(PeripheryScenery::Floor("Ground", 500, 500, 0.0f, Color(0.35f, 0.36f, 0.38f, 1)));
    roots.push_back(Dashboard());
    roots.push_back(PeripheryScenery::Skidmarks());
    for (int i = 0; i < kCars; ++i) {
        // x = (i - 1.5) * 9 gives -13.5, -4.5, 4.5 and 13.5, which centres the four cars on x = 0
        // and puts the truck at 22.5.
        VCXCarControllerV2* model = PeripheryScenery::PlayerFamilyCar(
            "Car " + std::to_string(i + 1), Vector3((i - 1.5f) * kSpacing, 0.9f, 0), 0.0f, kPaints[i]);
        auto* config = model->gameObject()->AddComponent<VCXCarCameraConfig>();
        config->distance = 7.0f;
        config->height = 3.0f;
        model->dashBoard = true;
        model->gameObject()->AddComponent<VCXCharacterController>();
        if (i == kCars - 1) {
            model->gameObject()->SetName("Truck");
            HangTrailer(*model);
            // The trailer ends 7.9 behind the truck's centre, so the distance of 7 set above would
            // fall within the trailer's length; 14 clears it.
            config->distance = 14.0f;
            config->height = 5.0f;
        }
        roots.push_back(model->gameObject());
    }
    GameObject* rig = GameObject::Create("Main Camera");
    rig->SetTag("MainCamera");
    rig->transform()->SetPosition(Vector3(0, 5, -15));
    rig->transform()->SetEulerAngles(kStartView);
    rig->AddComponent<Camera>()->farClipPlane = 1000.0f;
    // The car cameras wait, switched off, until a car is chosen.
    auto* chase = rig->AddComponent<VCXCarCamera>();
    // This disables the component and not the object, so the camera and the selection screen on
    // the same object stay active.
    chase->SetEnabled(false);
    auto* manager = rig->AddComponent<VCXCamManager>();
    manager->carCamera = chase;
    manager->SetEnabled(false);
    rig->AddComponent<VCXCarChange>();
    roots.push_back(rig);
}

namespace {

// Registered during static initialisation; the scene's JSON settings are ignored.
[[maybe_unused]] const bool kRegistered = SceneGenerators::Register(
    CarSelectScene::kGenerator,
    [](const nlohmann::json&, std::vector<GameObject*>& roots) { CarSelectScene::Build(roots); });

}  // namespace
