#pragma once

// A player car for tests: a 1.5 t body on four wheel colliders on a flat plane, with six gears and a
// torque curve per gear, driven from the desktop keys. Each test gets a fresh engine at 50 frames a
// second, one physics step per frame.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "engine/services/TouchInput.h"
#include "game/cars/PlayerCarBuild.h"
#include "game/cars/VCXCarControllerV2.h"

class CarRig : public ::testing::Test {
  protected:
    static constexpr int kFps = 50;
    static constexpr const float* kGearSpeeds = PlayerCarBuild::kGearSpeeds;

    static EngineOptions Options() {
        EngineOptions o;
        o.simulatedFps = kFps;
        return o;
    }

    void SetUp() override {
        Input::Reset();
        TouchInput::Reset();
        Random::InitState(1);
    }
    void TearDown() override {
        Input::Reset();
        TouchInput::Reset();
    }

    GameObject* Ground(float friction = 1.0f) {
        GameObject* g = GameObject::Create("Ground");
        g->transform()->SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->size = {4000, 1, 4000};
        groundFriction = friction;
        return g;
    }

    // The car at the origin facing +z; `tune` runs before the first frame (before Start).
    void Build(const std::function<void(VCXCarControllerV2&)>& tune = {}) {
        if (!GameObject::Find("Ground")) Ground();
        car = GameObject::Create("Car");
        car->transform()->SetPosition({0, 0.9f, 0});
        car->AddComponent<BoxCollider>()->size = {1.8f, 0.6f, 4.0f};
        body = car->AddComponent<Rigidbody>();
        body->mass = 1500.0f;
        body->SetCenterOfMass({0, -0.3f, 0});
        model = PlayerCarBuild::Equip(car, car, {}, groundFriction);
        if (tune) tune(*model);
    }

    // Built, settled on its springs and with the engine started and warm.
    void BuildRunning(const std::function<void(VCXCarControllerV2&)>& tune = {}) {
        Build(tune);
        Frames(1);
        model->StartEngine1();
        Seconds(2.5f);
    }

    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    void Frames(int n) { engine.Step(n); }
    void Hold(KeyCode key, bool down) { Input::SetScriptedKey(key, down); }
    float Forward() const { return car->transform()->InverseTransformDirection(body->velocity()).z; }

    // Holds W until the model's speed reaches `target` (or `limit` seconds pass), then lets go.
    void DriveTo(float target, float limit = 30.0f) {
        Hold(KeyCode::W, true);
        for (int i = 0; i < static_cast<int>(limit * kFps) && model->speed < target; ++i) Frames(1);
        Hold(KeyCode::W, false);
    }

    Engine engine{Options()};
    float groundFriction = 1.0f;
    GameObject* car = nullptr;
    Rigidbody* body = nullptr;
    VCXCarControllerV2* model = nullptr;
};
