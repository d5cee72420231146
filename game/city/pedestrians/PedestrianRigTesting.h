#pragma once

// A small pedestrian scene for tests: the main camera and the player's flags (the player itself stays
// inactive, so only its fields are read), the city's pedestrian handler, pedestrian templates with the
// expected hierarchy, and paths built from point lists. Each test gets a fresh engine at 50 frames a second.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/services/LogCapture.h"
#include "game/city/pedestrians/IndividualHandlerExtended.h"
#include "game/city/pedestrians/IndividualPath.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/city/pedestrians/PedestrianIndividual.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

class PedestrianRig : public ::testing::Test {
  protected:
    static constexpr int kFps = 50;
    // Far enough that nothing spawns, near enough that a spawned copy stays in its working distance.
    static constexpr float kFarAway = 5000.0f;

    static EngineOptions Options() {
        EngineOptions o;
        o.simulatedFps = kFps;
        return o;
    }

    void SetUp() override {
        Random::InitState(7);
        IndividualPath::GenericIndividualPoolList.clear();
        IndividualHandler::GenericIndividualList.clear();
        player = GameObject::Create("FPS Player");
        player->SetActive(false);
        fps = player->AddComponent<FPSPlayer>();
        fps->predestianmax = 5;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        auto* control = cam->AddComponent<CameraControl>();
        control->playerObj = player;
        control->SetEnabled(false);
        handlerObj = GameObject::Create("IndividualHandler");
        handlerObj->SetActive(false);
        handler = handlerObj->AddComponent<IndividualHandlerExtended>();
        templates = GameObject::Create("Templates");
        touch = GameObject::Create("Player1");
        touch->SetTag("Player1");
        touchCollider = touch->AddComponent<SphereCollider>();
        touchCollider->isTrigger = true;
        touch->transform()->SetPosition({0, -1000, 0});
    }

    void TearDown() override {
        IndividualPath::GenericIndividualPoolList.clear();
        IndividualHandler::GenericIndividualList.clear();
    }

    // The handler wakes with the settings the test has given it.
    void StartHandler() { handlerObj->SetActive(true); }

    // A template with the hierarchy a pedestrian expects: "Looks" with its layer object and death effect,
    // a "Character" with an animator, a character controller and a switched-off navigation agent.
    PedestrianIndividual* Template(const std::string& name) {
        GameObject* root = GameObject::Create(name);
        root->transform()->SetParent(templates->transform(), false);
        root->AddComponent<CharacterController>();
        root->AddComponent<NavMeshAgent>()->SetEnabled(false);
        GameObject* looks = GameObject::Create("Looks");
        looks->transform()->SetParent(root->transform(), false);
        GameObject::Create("Layer")->transform()->SetParent(looks->transform(), false);
        GameObject::Create("Death Effect")->transform()->SetParent(looks->transform(), false);
        GameObject* character = GameObject::Create("Character");
        character->transform()->SetParent(root->transform(), false);
        character->AddComponent<Animator>();
        return root->AddComponent<PedestrianIndividual>();
    }

    // A path through `at` in order, each point a trigger box linked to the next one, closing the loop.
    IndividualPath* Path(const std::string& name, const std::vector<Vector3>& at,
                         const std::vector<GenericIndividual*>& people) {
        GameObject* pathObj = GameObject::Create(name);
        auto* path = pathObj->AddComponent<IndividualPath>();
        for (GenericIndividual* p : people) path->IndividualTemplateList.emplace_back(p);
        points.clear();
        for (size_t i = 0; i < at.size(); ++i) {
            GameObject* go = GameObject::Create("NormalPoint_000" + std::to_string(i + 1));
            go->transform()->SetParent(pathObj->transform(), false);
            go->transform()->SetPosition(at[i]);
            go->AddComponent<BoxCollider>()->isTrigger = true;
            points.push_back(go->AddComponent<IndividualPathPoint>());
        }
        path->CloseActualPath();
        return path;
    }

    // Starts everything with the camera far away and lets the handler's first pass switch every copy off;
    // then the handler's own passes stop, and tests drive the points themselves.
    void Settle() {
        camera->transform()->SetPosition({kFarAway, 0, 0});
        StartHandler();
        Seconds(1.2f);
        ASSERT_FALSE(handler->FirstUpdate());
        handler->StopAllRoutines();
        handler->delayon = false;
    }

    void CameraAt(const Vector3& p) { camera->transform()->SetPosition(p); }

    // The copies a path's pools made, in creation order.
    std::vector<GenericIndividual*> Copies() const {
        std::vector<GenericIndividual*> out;
        for (const auto& pool : IndividualPath::GenericIndividualPoolList)
            for (const auto& c : pool->genericIndividualList) out.push_back(c.get());
        return out;
    }

    int LiveCopies() const {
        int n = 0;
        for (GenericIndividual* c : Copies()) n += c && c->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    void Frames(int n) { engine.Step(n); }
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }

    Engine engine{Options()};
    LogCapture log;
    GameObject* player = nullptr;
    FPSPlayer* fps = nullptr;
    Camera* camera = nullptr;
    GameObject* handlerObj = nullptr;
    IndividualHandlerExtended* handler = nullptr;
    GameObject* templates = nullptr;
    GameObject* touch = nullptr;
    SphereCollider* touchCollider = nullptr;
    std::vector<IndividualPathPoint*> points;
};
