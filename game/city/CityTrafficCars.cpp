#include "game/city/CityTrafficCars.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "game/city/CityMaterials.h"
#include "game/city/CityMeshBatch.h"
#include "game/city/CityObjects.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/city/traffic/CarTrafficVehicleWheelsRotator.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"

namespace {

// The car body is turned round and set 0.602 forward by the traffic car, so its parts are laid out
// facing -z round z = 0.6: the car then stands centred on its lane point, nose first.
constexpr float kBodyMiddle = 0.6f;
constexpr float kFront = -1.0f;  // the nose is at -z in the body's own space
const Vector3 kBodySize(1.9f, 1.4f, 4.3f);
// Every box of the car stands clear of the road: a box touching the road's mesh would be paired with it
// by the physics on every step.
constexpr float kClearance = 0.1f;
constexpr float kBodyLift = 0.2f;  // the shell's underside above the road
constexpr float kWheelRadius = 0.35f;
constexpr float kWheelX = 0.95f;
constexpr float kWheelZ = 1.4f;
constexpr float kEngineVolume = 0.35f;
constexpr float kEngineHeard = 60.0f;
constexpr int kTrafficLayer = 13;

Vector3 Along(float x, float y, float z) {
    return Vector3(x, y, kBodyMiddle + kFront * z);
}

}  // namespace

GameObject* CityTrafficCars::Build(GameObject* parent, const std::string& tag, const Color& paint, float x) {
    GameObject* root = CityObjects::Make("Traffic " + tag, parent, Vector3(x, 0, 0));
    // Inactive before its parts are added, so the template itself never runs a car's enabling step
    // (which would count it as traffic and register it as one of the player's taxis).
    root->SetActive(false);
    root->SetTag(tag);
    root->SetLayer(kTrafficLayer);
    root->AddComponent<CarTrafficVehicle>();
    CityObjects::AddBox(root, Vector3(0, 0.5f + kClearance, 0), Vector3(2.0f, 1.0f, 4.0f), true);
    CityObjects::Make("Detector", root);
    GameObject* impostor = CityObjects::Make("Impostor", root);
    CityObjects::AddBox(impostor, Vector3(0, kBodySize.y * 0.5f + kClearance, 0), kBodySize, true);
    impostor->AddComponent<Rigidbody>()->isKinematic = true;
    auto* engine = impostor->AddComponent<AudioSource>();
    engine->clip = Resources::Load<AudioClip>("car_engine_on");
    engine->loop = true;
    engine->playOnAwake = true;
    engine->volume = kEngineVolume;
    engine->spatialBlend = 1.0f;
    engine->maxDistance = kEngineHeard;
    impostor->AddComponent<GenericTrafficVehicleImpostor>();
    BuildBody(impostor, tag, paint);
    BuildNightLights(impostor);
    BuildWheels(CityObjects::Make("Wheels", root));
    return root;
}

GameObject* CityTrafficCars::BuildBody(GameObject* impostor, const std::string& tag, const Color& paint) {
    Material* colour = materials_.Solid("CityTraffic " + tag, paint);
    Material* glass = materials_.Solid("CityCarGlass", Color(0.25f, 0.35f, 0.45f, 1));
    Material* dark = materials_.Solid("CityTyre", Color(0.08f, 0.08f, 0.08f, 1));
    Material* lamp = materials_.Solid("CityLamp", Color(1.0f, 0.95f, 0.75f, 1));
    Material* rear = materials_.Solid("CityRearLamp", Color(0.8f, 0.05f, 0.05f, 1));
    GameObject* body = CityObjects::Make("CarBody", impostor, Vector3(0, 0.05f, 0.602f));
    body->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    CityObjects::AddBox(body, Vector3(0, kBodySize.y * 0.5f + kClearance, kBodyMiddle), kBodySize);
    body->AddComponent<Rigidbody>()->isKinematic = true;
    CityMeshBatch shell;
    shell.AddBox(Along(0, kBodyLift + 0.4f, 0), Vector3(kBodySize.x, 0.8f, kBodySize.z));
    CityObjects::Draw(body, shell.Build(), colour);
    // Parts 0 to 3: the ordinary car's cabin, lamps, bumpers and mirrors.
    GameObject* cabin = CityObjects::Block("Cabin", body, Along(0, kBodyLift + 1.1f, -0.3f),
                                           Vector3(1.7f, 0.6f, 2.2f), glass, false);
    GameObject* lamps = CityObjects::Make("Lamps", body);
    CityObjects::Block("Head Lamps", lamps, Along(0, kBodyLift + 0.5f, 2.16f), Vector3(1.5f, 0.2f, 0.05f),
                       lamp, false);
    CityObjects::Block("Rear Lamps", lamps, Along(0, kBodyLift + 0.5f, -2.16f), Vector3(1.5f, 0.2f, 0.05f),
                       rear, false);
    GameObject* bumpers = CityObjects::Make("Bumpers", body);
    CityObjects::Block("Front Bumper", bumpers, Along(0, kBodyLift + 0.1f, 2.2f), Vector3(1.95f, 0.2f, 0.1f),
                       dark, false);
    CityObjects::Block("Rear Bumper", bumpers, Along(0, kBodyLift + 0.1f, -2.2f), Vector3(1.95f, 0.2f, 0.1f),
                       dark, false);
    CityObjects::Block("Mirrors", body, Along(0, kBodyLift + 0.9f, 0.9f), Vector3(2.2f, 0.12f, 0.12f), dark,
                       false);
    if (tag == "taxi")
        CityObjects::Block("Roof Sign", cabin, Vector3(0, 0.65f, 0), Vector3(0.35f, 0.35f, 0.14f), lamp,
                           false);
    BuildSpecials(body, paint);
    return body;
}

// Parts 4 to 8: a van, a pickup, a box truck, a bus and a small car, each whole on its own.
void CityTrafficCars::BuildSpecials(GameObject* body, const Color& paint) {
    struct Box {
        float y, z, w, h, d;
    };
    struct Special {
        const char* name;
        Color color;
        std::vector<Box> boxes;
    };
    const Special specials[] = {
        {"Van", Color(0.85f, 0.85f, 0.88f, 1), {{1.0f, 0.0f, 1.9f, 1.6f, 4.4f}}},
        {"Pickup", paint, {{0.6f, 0.0f, 1.9f, 0.8f, 4.6f}, {1.3f, 0.9f, 1.8f, 0.7f, 1.6f}}},
        {"Box Truck",
         Color(0.75f, 0.30f, 0.15f, 1),
         {{0.8f, 1.6f, 2.0f, 1.2f, 1.6f}, {1.3f, -0.7f, 2.1f, 2.0f, 3.2f}}},
        {"Bus", Color(0.15f, 0.45f, 0.70f, 1), {{1.2f, 0.0f, 2.1f, 2.0f, 5.4f}}},
        {"Small Car", paint, {{0.55f, 0.0f, 1.6f, 0.7f, 3.2f}, {1.1f, -0.2f, 1.4f, 0.5f, 1.6f}}},
    };
    for (const Special& s : specials) {
        CityMeshBatch batch;
        for (const Box& b : s.boxes) batch.AddBox(Along(0, b.y, b.z), Vector3(b.w, b.h, b.d));
        GameObject* part = CityObjects::Make(s.name, body);
        CityObjects::Draw(part, batch.Build(),
                          materials_.Solid(std::string("CityTraffic ") + s.name, s.color));
        part->SetActive(false);
    }
}

void CityTrafficCars::BuildWheels(GameObject* parent) {
    Material* dark = materials_.Solid("CityTyre", Color(0.08f, 0.08f, 0.08f, 1));
    const Vector3 at[4] = {{-kWheelX, kWheelRadius, kWheelZ},
                           {kWheelX, kWheelRadius, kWheelZ},
                           {-kWheelX, kWheelRadius, -kWheelZ},
                           {kWheelX, kWheelRadius, -kWheelZ}};
    for (int w = 0; w < 4; ++w) {
        GameObject* wheel =
            CityObjects::Block("Wheel " + std::to_string(w), parent, at[w],
                               Vector3(0.3f, kWheelRadius * 2, kWheelRadius * 2), dark, false);
        wheel->AddComponent<CarTrafficVehicleWheelsRotator>()->forward = w < 2;
    }
}

void CityTrafficCars::BuildNightLights(GameObject* impostor) {
    Material* glow = materials_.Solid("CityBulb", Color(1.0f, 0.9f, 0.6f, 1));
    GameObject* lights = CityObjects::Make("Night Lights", impostor);
    for (float side : {-0.6f, 0.6f})
        CityObjects::Block("Beam", lights, Vector3(side, 0.75f, 2.2f), Vector3(0.3f, 0.2f, 0.1f), glow,
                           false);
    lights->SetActive(false);
}
