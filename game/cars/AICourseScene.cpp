/*
 * Builds the computer-driver course in code: Build makes each top-level object in turn and appends
 * it to the caller's roots, with waypoints, brake zones, road pieces and cones hung under holder
 * objects. Waypoints works out the route as plain points, and Build turns them into transforms in
 * the same order. Road, zones, cones and the car's start are all placed from kBendRadius and
 * kStraightHalf, so changing either moves them together.
 */
#include "game/cars/AICourseScene.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneGenerators.h"
#include "engine/ui/Canvas.h"
#include "game/cars/PeripheryScenery.h"
#include "game/cars/VCXAIBrakeZone.h"
#include "game/cars/VCXAIBrakeZonesContainer.h"
#include "game/cars/VCXAICarController.h"
#include "game/cars/VCXAIWaypointsContainer.h"
#include "game/cars/VCXCarCamera.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXResetScene.h"
#include "game/city/CityObjects.h"

namespace {

using Scenery = PeripheryScenery;

constexpr int kBendPoints = 6;  // waypoints round each bend
constexpr float kBendZoneSpeed = 60.0f;
constexpr float kFloorSize = 400.0f;
constexpr float kConeOffset = 2.8f;  // from the middle of the road
const Color kGround(0.30f, 0.42f, 0.26f, 1.0f);
const Color kRoad(0.22f, 0.22f, 0.23f, 1.0f);
const Color kCone(0.95f, 0.45f, 0.05f, 1.0f);

// The name uses the list's size before the push, so the first point is "Waypoint 0" and the number
// in a name is its index. Calls must come in driving order, because the list keeps the order of
// the calls.
void AddPoint(GameObject* holder, VCXAIWaypointsContainer* container, const Vector3& at) {
    GameObject* w = CityObjects::Make("Waypoint " + std::to_string(container->waypoints.size()), holder, at);
    container->waypoints.push_back(w->transform());
}

GameObject* BrakeZone(GameObject* holder, const Vector3& at, float speed) {
    GameObject* zone = CityObjects::Make("Brake Zone", holder, at);
    auto* box = zone->AddComponent<BoxCollider>();
    box->size = Vector3(30, 6, 30);
    box->isTrigger = true;
    zone->AddComponent<VCXAIBrakeZone>()->targetSpeed = speed;
    return zone;
}

}  // namespace

std::vector<Vector3> AICourseScene::Waypoints() {
    // Up the left straight (x = -R) towards +z, round the far bend, down the right one and back.
    std::vector<Vector3> points;
    const float r = kBendRadius, h = kStraightHalf;
    // Adds points in steps of 180 / 6 = 30 degrees, leaving out the bend's entry and including its
    // exit. With r = 45, centreZ = 80 and from = 0, i = 1 gives about (-39, 0, 102.5), i = 3 gives
    // (0, 0, 125) and i = 6 gives (45, 0, 80), where the right straight begins.
    auto bend = [&](float centreZ, float from) {
        for (int i = 1; i <= kBendPoints; ++i) {
            const float a = (from + 180.0f * static_cast<float>(i) / kBendPoints) * Mathf::Deg2Rad;
            points.emplace_back(-r * std::cos(a), 0.0f, centreZ + r * std::sin(a));
        }
    };
    points.emplace_back(-r, 0.0f, h * 0.5f);
    bend(h, 0.0f);
    points.emplace_back(r, 0.0f, 0.0f);
    // Starting from 180 degrees, the same formula enters at x = 45 and swings through negative z
    // to end at (-45, 0, -80).
    bend(-h, 180.0f);
    points.emplace_back(-r, 0.0f, 0.0f);
    return points;
}

void AICourseScene::Build(std::vector<GameObject*>& roots) {
    GameObject* ground = Scenery::Floor("Ground", kFloorSize, kFloorSize, 0.0f, kGround);
    ground->AddComponent<NavMeshWalkable>();  // the navigator that steers the car walks on it
    roots.push_back(ground);
    roots.push_back(Scenery::Skidmarks());
    GameObject* road = CityObjects::Make("Road", nullptr);
    roots.push_back(road);
    const float r = kBendRadius, h = kStraightHalf;
    for (float side : {-1.0f, 1.0f})
        Scenery::Shape("Straight", road, "Cube", Vector3(side * r, 0.005f, 0), Vector3(10, 0.01f, 2 * h),
                       kRoad);
    // Each bend is a whole disc, 2 * 45 + 10 = 100 across, so its rim at x = 50 meets the outer
    // edge of the straights.
    for (float end : {-1.0f, 1.0f})
        Scenery::Shape("Bend", road, "Cylinder", Vector3(0, 0.004f, end * h),
                       Vector3(2 * r + 10, 0.004f, 2 * r + 10), kRoad);

    GameObject* route = CityObjects::Make("AI Waypoints", nullptr);
    roots.push_back(route);
    auto* waypoints = route->AddComponent<VCXAIWaypointsContainer>();
    for (const Vector3& p : Waypoints()) AddPoint(route, waypoints, p);

    GameObject* zones = CityObjects::Make("AI Brake Zones", nullptr);
    roots.push_back(zones);
    auto* zoneList = zones->AddComponent<VCXAIBrakeZonesContainer>();
    // The first zone is centred at z = 70 and is 30 long, so it covers z = 55 to 85: the last 25
    // of the left straight and the first 5 of the bend. The second mirrors it before the other
    // bend.
    for (const Vector3& at : {Vector3(-r, 3, h - 10), Vector3(r, 3, -h + 10)})
        zoneList->brakeZones.push_back(BrakeZone(zones, at, kBendZoneSpeed)->transform());

    // Cones along the inner edge of the straights, within the side rays' reach of a car on the line.
    GameObject* cones = CityObjects::Make("Cones", nullptr);
    roots.push_back(cones);
    // With h = 80 the rows stand at z = -60, -20, 20 and 60, and the cones at 45 - 2.8 = 42.2 from
    // the centre line of the course.
    for (float z = -h + 20; z <= h - 20; z += 40)
        for (float side : {-1.0f, 1.0f})
            Scenery::Shape("Cone", cones, "Cylinder", Vector3(side * (r - kConeOffset), 0.5f, z),
                           Vector3(0.6f, 0.5f, 0.6f), kCone, true);

    // Starts at z = -40 with zero yaw, so the car faces +z towards the first waypoint at z = 40.
    VCXCarControllerV2* model =
        Scenery::PlayerFamilyCar("AI Car", Vector3(-r, 0.9f, -h * 0.5f), 0.0f, Color(0.15f, 0.35f, 0.7f, 1));
    GameObject* car = model->gameObject();
    car->AddComponent<VCXAICarController>();
    roots.push_back(car);
    model->engineRunning = true;  // already running when the scene opens

    GameObject* rig = GameObject::Create("Car Camera");
    rig->SetTag("MainCamera");
    auto* cam = rig->AddComponent<Camera>();
    cam->fieldOfView = 60.0f;
    cam->farClipPlane = 1000.0f;
    auto* chase = rig->AddComponent<VCXCarCamera>();
    chase->playerCar = car->transform();
    chase->cam = cam;
    chase->distance = 8.0f;
    chase->height = 3.0f;
    roots.push_back(rig);

    GameObject* reset = GameObject::Create("Reset Scene");
    reset->AddComponent<VCXResetScene>();
    roots.push_back(reset);

    Canvas* canvas = Scenery::ScreenCanvas("Course Notes");
    Scenery::Label(canvas, "Note", "The computer drives the car round the course (R starts again)",
                   Vector2(0.5f, 1.0f), Vector2(0, -30), Vector2(700, 30), 20);
    roots.push_back(canvas->gameObject());
}

namespace {

// Runs during static initialisation, and the variable exists only to make the call. The scene's
// JSON settings are ignored, so the course has no options.
[[maybe_unused]] const bool kRegistered = SceneGenerators::Register(
    AICourseScene::kGenerator,
    [](const nlohmann::json&, std::vector<GameObject*>& roots) { AICourseScene::Build(roots); });

}  // namespace
