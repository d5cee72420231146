// The trigger-mission field as a player meets it: the first mission is offered, each kind starts with M in
// its marker, is won and paid, and the next run remembers it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Input.h"
#include "engine/ui/Text.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/MainHUD.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/vehicles/ManageableVehicle.h"
#include "game/framework/vehicles/VehicleHandler.h"
#include "game/framework/vehicles/missions/GenericMission.h"
#include "game/framework/vehicles/missions/MissionDiskSaver.h"
#include "game/framework/vehicles/missions/Mission_KillSomeone.h"
#include "game/framework/vehicles/missions/SaveFilesTesting.h"

namespace {

using State = GenericMission::cState;
// Feeds both the engine's simulated rate and the conversion in Seconds, which keeps the two in
// agreement.
constexpr int kFps = 50;

class MissionsField : public ::testing::Test {
  protected:
    // Writes the save file before the scene loads, so the missions listed count as done from the
    // first frame. The list counts from 0 and the file from 1, hence i + 1.
    void Load(const std::vector<int>& doneBefore = {}) {
        std::vector<std::string> file;
        for (int i : doneBefore) file.push_back(MissionDiskSaver::LineFor(i + 1, 0));
        folder.Write("_Missions.dat", file);
        ASSERT_TRUE(SceneManager::LoadSceneNow("frameworkmissions"));
        engine.Step(3);
    }
    // Buttons and scripted keys are reached through static calls, not through the engine member,
    // so they are cleared by hand to keep them out of the next test.
    void TearDown() override {
        for (const char* name : {"Accel", "Brake", "Left", "Right"})
            ZORCrossPlatformInputManager::UnRegisterZORVirtualButton(name);
        Input::Reset();
    }
    // Takes a number counted from 1, while index counts from 0. The search includes inactive
    // objects, as missions not yet offered are switched off. Gives null when no mission matches.
    static GenericMission* Mission(int number) {
        GameObject* go = nullptr;
        for (GenericMission* m : Object::FindObjectsOfType<GenericMission>(true))
            if (m->index == number - 1) go = m->gameObject();
        return go ? go->GetComponent<GenericMission>() : nullptr;
    }
    // Held for one step and then released for two, so that a later press of the same key is seen
    // as new.
    void Press(KeyCode key) {
        Input::SetScriptedKey(key, true);
        engine.Step(1);
        Input::SetScriptedKey(key, false);
        engine.Step(2);
    }
    // The five steps let the mission notice the character in its marker before M is pressed. A
    // failed assert here leaves just this helper, and the calling test runs on.
    void StartIn(GenericMission* m) {
        MainCharacter::Singleton->transform()->SetPosition(m->transform()->position() + Vector3(0, 1.1f, 0));
        engine.Step(5);
        Press(KeyCode::M);
        ASSERT_EQ(m->state, State::working);
    }
    // Adding 0.5 rounds to the nearest step, so 4.2 seconds give 210 steps even if the float
    // product falls just short of that.
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    static std::string SpecificLine() { return MainHUD::Singleton->MisisionSpecificInformationText->text; }
    static std::string ScoreLine() { return MainHUD::Singleton->ScoreText->text; }

    // Declared before the engine, so it is built earlier and destroyed later, and the folder is
    // there for the engine's whole life.
    missions_testing::SaveFolder folder{"missionsfield"};
    Engine engine{EngineOptions{.simulatedFps = static_cast<float>(kFps)}};
};

TEST_F(MissionsField, OnlyTheFirstMissionIsOfferedAtFirst) {
    Load();
    ASSERT_TRUE(Mission(1) && Mission(2) && Mission(3) && Mission(4));
    EXPECT_TRUE(Mission(1)->gameObject()->activeSelf());
    for (int n : {2, 3, 4}) EXPECT_FALSE(Mission(n)->gameObject()->activeSelf()) << n;
    EXPECT_EQ(ScoreLine(), "0$");
}

TEST_F(MissionsField, TheDriveIsWonInTheCarPaidAndRememberedInTheNextRun) {
    Load();
    GenericMission* drive = Mission(1);
    StartIn(drive);
    auto* car = GameObject::Find("Car")->GetComponent<ManageableVehicle>();
    // Puts the character 1.6 to the right of the car, near enough for F to get in.
    MainCharacter::Singleton->transform()->SetPosition(car->Impostor->position() +
                                                       car->Impostor->right() * 1.6f + Vector3(0, 0.4f, 0));
    engine.Step(10);
    Press(KeyCode::F);
    ASSERT_TRUE(VehicleHandler::Singleton->InsideVehicle());
    engine.Step(5);
    EXPECT_TRUE(SpecificLine().ends_with("yards left")) << SpecificLine();
    auto* body = car->Real->gameObject()->GetComponent<Rigidbody>();
    // The car is placed, not driven. The offset is 1 in the ground plane, inside the arrival
    // distance of 4, and the zeroed velocity keeps the car from carrying on past it.
    body->SetPosition(GameObject::Find("DriveDestination")->transform()->position() + Vector3(1, 1, 0));
    body->SetVelocity(Vector3::zero);
    Seconds(0.2f);
    EXPECT_EQ(drive->state, State::finishing);
    Seconds(4.2f);
    EXPECT_EQ(drive->state, State::done);
    EXPECT_EQ(ScoreLine(), "1000$");
    EXPECT_EQ(folder.Lines("_Missions.dat")[0], "Mission_1 = 0");

    // From here on just what was saved may carry over: the first mission stays done, the second is
    // offered and the 1000$ are kept.
    missions_testing::NewRun();
    ASSERT_TRUE(SceneManager::LoadSceneNow("frameworkmissions"));
    engine.Step(3);
    EXPECT_FALSE(Mission(1)->gameObject()->activeSelf());
    EXPECT_TRUE(Mission(2)->gameObject()->activeSelf());
    EXPECT_EQ(ScoreLine(), "1000$");
}

TEST_F(MissionsField, ABinKnockedByTheCarIsBackInPlaceOnceTheCameraIsFarAway) {
    Load();
    auto* car = GameObject::Find("Car")->GetComponent<ManageableVehicle>();
    MainCharacter::Singleton->transform()->SetPosition(car->Impostor->position() +
                                                       car->Impostor->right() * 1.6f + Vector3(0, 0.4f, 0));
    engine.Step(10);
    Press(KeyCode::F);
    ASSERT_TRUE(VehicleHandler::Singleton->InsideVehicle());
    GameObject* bin = GameObject::Find("Bin 1");
    const Vector3 place = bin->transform()->position();
    auto* body = car->Real->gameObject()->GetComponent<Rigidbody>();
    // Starts 6 to the side of the bin and heads for it at 15 per second, so the hit comes after
    // about 0.4 seconds, well within the second allowed.
    body->SetPosition(place + Vector3(-6, 0.6f, 0));
    body->SetVelocity(Vector3(15, 0, 0));
    Seconds(1.0f);
    ASSERT_GT(Vector3::Distance(bin->transform()->position(), place), 0.5f) << "knocked over";
    // Takes the car, and the camera following it, 400 away, which is what lets the bin return.
    body->SetPosition(place + Vector3(0, 1, 400));
    body->SetVelocity(Vector3::zero);
    Seconds(2.0f);
    EXPECT_LT(Vector3::Distance(bin->transform()->position(), place), 0.01f);
}

TEST_F(MissionsField, ACarDrivenOffTheFieldIsTakenAwayAndItsDriverPutDownAtTheEdge) {
    Load();
    auto* car = GameObject::Find("Car")->GetComponent<ManageableVehicle>();
    MainCharacter::Singleton->transform()->SetPosition(car->Impostor->position() +
                                                       car->Impostor->right() * 1.6f + Vector3(0, 0.4f, 0));
    engine.Step(10);
    Press(KeyCode::F);
    ASSERT_TRUE(VehicleHandler::Singleton->InsideVehicle());
    auto* body = car->Real->gameObject()->GetComponent<Rigidbody>();
    // Placed by the edge at rest, so the outcome does not depend on how the car is driven.
    body->SetPosition(Vector3(0, 1, 249.5f));
    body->SetVelocity(Vector3::zero);
    engine.Step(5);
    EXPECT_FALSE(car->gameObject()->activeSelf());
    EXPECT_FALSE(VehicleHandler::Singleton->InsideVehicle());
    EXPECT_GT(MainCharacter::Singleton->transform()->position().z, 240.0f) << "put down by the edge";
}

TEST_F(MissionsField, TheMoneyLyingAboutWinsTheCashMission) {
    // With the first mission stored as done, the cash mission is the one on offer.
    Load({0});
    GenericMission* cash = Mission(2);
    ASSERT_TRUE(cash->gameObject()->activeSelf());
    StartIn(cash);
    // Ends as soon as the mission leaves its working state, so not every pile has to be visited.
    for (int n = 1; n <= 10 && cash->state == State::working; ++n) {
        GameObject* money = GameObject::Find("Money " + std::to_string(n));
        ASSERT_NE(money, nullptr) << n;
        MainCharacter::Singleton->transform()->SetPosition(money->transform()->position() +
                                                           Vector3(0, 0.3f, 0));
        // The first stay also outlasts the 2 seconds during which Mission_GetCash does not yet
        // count.
        Seconds(2.2f);
    }
    EXPECT_NE(cash->state, State::working) << "600$ were picked up";
    Seconds(4.5f);
    EXPECT_EQ(cash->state, State::done);
}

TEST_F(MissionsField, ShootingBothSoldiersWinsTheKillMission) {
    Load({0, 1});
    // The cast is unchecked and relies on the scene's third mission being of this type.
    auto* kill = static_cast<Mission_KillSomeone*>(Mission(3));
    StartIn(kill);
    engine.Step(2);
    ASSERT_EQ(kill->enemyList.size(), 2u);
    for (const auto& target : kill->enemyList) EXPECT_TRUE(target->gameObject()->activeSelf());
    EXPECT_EQ(SpecificLine(), "2 ENEMIES STILL ALIVE!");
    for (const auto& target : kill->enemyList) target->ReceiveAttack(1000.0f, "test");
    // Covers the 4-second countdown after the last kill; the second wait covers the finishing
    // state.
    Seconds(4.5f);
    EXPECT_EQ(kill->state, State::finishing);
    Seconds(4.5f);
    EXPECT_EQ(kill->state, State::done);
    // The first two missions were just marked as done in the file, so their payments are not part
    // of this sum.
    EXPECT_EQ(ScoreLine(), "1500$");
}

TEST_F(MissionsField, TheStoryStepEndsWithoutPayment) {
    Load({0, 1, 2});
    GenericMission* story = Mission(4);
    // StartIn does not fit here: a story step calls Finish on its first working call, so its check
    // for the working state could come too late.
    MainCharacter::Singleton->transform()->SetPosition(story->transform()->position() + Vector3(0, 1.1f, 0));
    engine.Step(5);
    Press(KeyCode::M);
    Seconds(4.5f);
    EXPECT_EQ(story->state, State::done);
    EXPECT_EQ(ScoreLine(), "0$");
}

}  // namespace
