/*
 * Builds the scene in pieces and then drives it frame by frame. A test calls Hud, Handler, Marker
 * and Character as needed, then Begin, which wakes the handler; after that it moves the character,
 * presses keys and lets time pass, and reads the results from the display texts or the money. The
 * helpers share the handler, character and hud_ pointers, which stay null until the matching
 * builder has run, so the builder must come first.
 */
#pragma once

// A small mission scene for tests: a fresh save folder and engine, the display with its mission lines and
// score line, the handler, marker triggers, and a framework character (an object named "MainCharacter"
// with a trigger-touching body) that is moved into and out of the markers. Keys are scripted.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/framework/combat/Fadeable.h"
#include "game/framework/combat/GenericCrosshair.h"
#include "game/framework/combat/MainHUD.h"
#include "game/framework/foundation/GenericMainCharacter.h"
#include "game/framework/foundation/NormalMaterial.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/vehicles/missions/GenericMission.h"
#include "game/framework/vehicles/missions/MissionHandler.h"
#include "game/framework/vehicles/missions/SaveFilesTesting.h"

namespace missions_testing {

// A mission whose objective ends when the test says so.
class ObjectiveProbe : public ::GenericMission {
  public:
    bool objectiveMet = false;
    // Counts calls only: the override does not call the base Reset, so a probe's mission state is
    // left as it was.
    int resets = 0;
    void Reset() override { ++resets; }
    void DoWorkingThings() override {
        // Finish is reached only from the working step, so setting objectiveMet has no effect
        // until DoWorkingThings is next called.
        if (objectiveMet) Finish();
    }
};

class MissionScene : public ::testing::Test {
  protected:
    static constexpr float kFps = 50.0f;
    static constexpr float kDt = 1.0f / kFps;

    void SetUp() override {
        // Scripted keys are static state that outlives a test, so they are cleared here and again
        // in TearDown.
        Input::Reset();
        ForgetStartButton();
        // A fixed seed gives every test the same random sequence, whatever ran before it.
        Random::InitState(7);
    }
    void TearDown() override {
        Input::Reset();
        ForgetStartButton();
    }
    // A release of the virtual button is kept by frame number, which the next engine counts again.
    static void ForgetStartButton() {
        auto& input = *ZORCrossPlatformInputManager::activeInput;
        // The button may never have been registered in this test, so it is looked up before being
        // removed.
        if (input.ButtonExists(GenericMission::kStartButton))
            input.UnRegisterZORVirtualButton(GenericMission::kStartButton);
    }

    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        // With a null parent the object stays at the top level, as the crosshair and the life text
        // do.
        if (parent) child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    // The framework display with the widgets it needs, its mission lines and its score line.
    MainHUD* Hud() {
        Child(nullptr, "MainCrosshair")->AddComponent<GenericCrosshair>();
        for (const char* name : {"StrokeBG", "BlackBG"}) {
            GameObject* fader = Child(nullptr, name);
            fader->AddComponent<Image>();
            fader->AddComponent<Fadeable>();
        }
        Child(nullptr, "LifeText")->AddComponent<Text>();
        Child(nullptr, "BulletText")->AddComponent<Text>();
        GameObject* hud = GameObject::Create("HUD");
        // The display is kept inactive while its children and MainHUD are added, and is switched
        // on last, so that it starts with all its widgets in place.
        hud->SetActive(false);
        hud->AddComponent<Canvas>();
        Child(hud, "BasicMessage")->AddComponent<Text>();
        GameObject* gauge = Child(hud, "BulletTimeIdentifier");
        gauge->AddComponent<Image>();
        gauge->AddComponent<Fadeable>();
        GameObject* container = Child(hud, "MissionsContainer");
        GameObject* description = Child(container, "MissionDescriptionText");
        description->AddComponent<Text>();
        GameObject* backdrop = Child(container, "MissionDescriptionBG");
        backdrop->AddComponent<RawImage>();
        GameObject* start = Child(container, "MissionStartingButton");
        start->AddComponent<Image>();
        GameObject* minimal = Child(container, "MissionMinimalInformationText");
        minimal->AddComponent<Text>();
        // The spelling matches the MainHUD field that SpecificLine reads, so keep the two alike.
        GameObject* specific = Child(container, "MisisionSpecificInformationText");
        specific->AddComponent<Text>();
        for (GameObject* widget : {description, backdrop, start, minimal, specific})
            widget->AddComponent<NormalMaterial>();
        GameObject* scores = Child(hud, "ScoresContainer");
        Child(scores, "ScoreText")->AddComponent<Text>();
        hud_ = hud->AddComponent<MainHUD>();
        hud->SetActive(true);
        return hud_;
    }

    MissionHandler* Handler(int maxAtOnce = 1) {
        GameObject* go = GameObject::Create("MissionHandler");
        // Stays inactive until Begin, so markers can be made before or after this call as long as
        // they exist by then.
        go->SetActive(false);
        handler = go->AddComponent<MissionHandler>();
        handler->maxMissionsAtTheSameTime = maxAtOnce;
        return handler;
    }

    // A marker 4 wide at `x` on the street.
    template <typename T = ObjectiveProbe>
    T* Marker(int index, float x, int payment = 500) {
        GameObject* go = GameObject::Create("Mission " + std::to_string(index));
        go->transform()->SetPosition(Vector3(x, 0, 0));
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        // The box reaches 2 to each side of `x` and the character's sphere has radius 0.5. To
        // stand in one marker without touching its neighbour, the two must be more than 2.5 apart.
        box->size = Vector3(4, 4, 4);
        T* mission = go->AddComponent<T>();
        // The index is set after the component is added, which is early enough because the handler
        // first reads it in Begin.
        mission->index = index;
        mission->missionPayment = payment;
        mission->missionText = "Mission text " + std::to_string(index);
        return mission;
    }

    // The framework character, standing far from every marker.
    GenericMainCharacter* Character() {
        GameObject* go = GameObject::Create("MainCharacter");
        go->transform()->SetPosition(kAway);
        auto* body = go->AddComponent<Rigidbody>();
        // A kinematic body is not moved by gravity or collisions, so the character stays exactly
        // where StandAt puts it.
        body->isKinematic = true;
        go->AddComponent<SphereCollider>()->radius = 0.5f;
        character = go->AddComponent<GenericMainCharacter>();
        return character;
    }

    // Handler last, as in the scenes: it collects the markers made before it.
    void Begin() {
        handler->gameObject()->SetActive(true);
        // These frames let the handler's Update make its first offers before the test looks at the
        // markers.
        engine.Step(2);
    }

    // Only the position changes here; step the engine afterwards, for example with Seconds, so
    // that the triggers can notice the move.
    void StandAt(const Vector3& p) { character->transform()->SetPosition(p); }
    void StandIn(const GenericMission& m) { StandAt(m.transform()->position()); }
    void WalkAway() { StandAt(kAway); }
    // Holds the key for one frame and releases it for another, so that a second call counts as a
    // new press. It uses up two frames, or 0.04 seconds.
    void PressM() {
        Input::SetScriptedKey(KeyCode::M, true);
        engine.Step(1);
        Input::SetScriptedKey(KeyCode::M, false);
        engine.Step(1);
    }
    // Adding 0.5 rounds to the nearest frame: 0.25 seconds is 12.5 frames, which becomes 13.
    // Without it, a product just below a whole number would lose a frame.
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    std::string SpecificLine() const { return hud_->MisisionSpecificInformationText->text; }
    std::string MinimalLine() const { return hud_->MissionMinimalInformationText->text; }
    std::string DescriptionLine() const { return hud_->MissionDescriptionText->text; }
    std::string ScoreLine() const { return hud_->ScoreText->text; }
    // Needs the savegames to be loaded, which the handler's Awake does during Begin.
    static int Money() { return SavegamesHandler::Singleton->parameters.playerMoney; }

    // Markers are made at z 0 and reach 2 along it, so this point is clear of them whatever their
    // `x`.
    const Vector3 kAway{0, 0, 500};
    // Declared before the engine, so the folder is ready when the engine is built and is removed
    // only after the engine is gone.
    SaveFolder folder{"missionscene"};
    // Uses the same rate as Seconds, which relies on it to turn time into a number of steps.
    Engine engine{EngineOptions{.simulatedFps = kFps}};
    MissionHandler* handler = nullptr;
    GenericMainCharacter* character = nullptr;
    MainHUD* hud_ = nullptr;
};

}  // namespace missions_testing
