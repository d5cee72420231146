#pragma once

// A small traffic scene for tests: flat ground, the main camera and the player's flags (the player itself
// stays inactive, so only its fields are read), the traffic handler and the city's own car templates, and
// lanes built from point lists. Each test gets a fresh engine at 50 frames a second, one physics step each.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/services/LogCapture.h"
#include "game/city/CityMaterials.h"
#include "game/city/CityTrafficCars.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/city/traffic/TrafficPathSpline.h"
#include "game/city/traffic/TrafficVehicleHandler.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"
#include "game/city/traffic/delaytraffic.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

class TrafficRig : public ::testing::Test {
  protected:
    static constexpr int kFps = 50;

    static EngineOptions Options() {
        EngineOptions o;
        o.simulatedFps = kFps;
        return o;
    }

    void SetUp() override {
        Random::InitState(3);
        TrafficVehiclePath::GenericTrafficVehiclePoolList.clear();
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
        player = GameObject::Create("FPS Player");
        player->SetActive(false);
        fps = player->AddComponent<FPSPlayer>();
        fps->velocity = true;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 2, 0});
        camera = cam->AddComponent<Camera>();
        auto* control = cam->AddComponent<CameraControl>();
        control->playerObj = player;
        control->SetEnabled(false);
        handler = GameObject::Create("Traffic")->AddComponent<TrafficVehicleHandler>();
        container = GameObject::Create("TRAFFIC_VEHICLES_CONTAINER");
    }

    void TearDown() override { TrafficVehiclePath::GenericTrafficVehiclePoolList.clear(); }

    GenericTrafficVehicle* Template(const std::string& tag) {
        return cars.Build(container, tag, Color(0.5f, 0.5f, 0.5f, 1), 0.0f)
            ->GetComponent<GenericTrafficVehicle>();
    }

    // A lane through `at` in order, each point linked to the next and back (`links` false leaves the links
    // to the test). Points sit 0.5 above the ground, as in the city.
    TrafficVehiclePath* Lane(const std::string& name, const std::vector<Vector3>& at,
                             const std::string& tag = "", std::vector<GenericTrafficVehicle*> templates = {},
                             bool links = true) {
        GameObject* laneObj = GameObject::Create(name);
        if (!tag.empty()) laneObj->SetTag(tag);
        auto* path = laneObj->AddComponent<TrafficVehiclePath>();
        for (GenericTrafficVehicle* t : templates) path->TrafficVehicleTemplateList.push_back(t);
        if (tag != "taxipath") {
            auto* flags = laneObj->AddComponent<delaytraffic>();
            flags->path1 = true;
        }
        points.clear();
        for (size_t i = 0; i < at.size(); ++i) {
            GameObject* go = GameObject::Create("Point " + std::to_string(i));
            go->transform()->SetParent(laneObj->transform(), false);
            go->transform()->SetPosition(at[i]);
            points.push_back(go->AddComponent<TrafficVehiclePathPoint>());
        }
        if (links) LinkRing();
        return path;
    }

    void LinkRing() {
        for (size_t i = 0; i < points.size(); ++i) {
            points[i]->LinkedNormalPathPoint = points[(i + 1) % points.size()];
            points[i]->LinkedNormalPathPointReverse = points[(i + points.size() - 1) % points.size()];
        }
    }

    // A rectangle of `length` along z and 10 across, from z = 0, anticlockwise seen from above.
    static std::vector<Vector3> Rectangle(float length, float y = 0.5f) {
        return {{5, y, 0}, {5, y, length}, {-5, y, length}, {-5, y, 0}};
    }

    void Frames(int n) { engine.Step(n); }
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }

    std::vector<CarTrafficVehicle*> Carried(TrafficPathSpline* spline) const {
        std::vector<CarTrafficVehicle*> out;
        for (const Ref<GenericTrafficVehicle>& v : spline->linkedGenericTrafficVehicleList)
            out.push_back(v ? dynamic_cast<CarTrafficVehicle*>(v.get()) : nullptr);
        return out;
    }

    Engine engine{Options()};
    LogCapture log;
    CityMaterials materials;
    CityTrafficCars cars{materials};
    GameObject* player = nullptr;
    FPSPlayer* fps = nullptr;
    Camera* camera = nullptr;
    TrafficVehicleHandler* handler = nullptr;
    GameObject* container = nullptr;
    std::vector<TrafficVehiclePathPoint*> points;
};
