// Computer-driven soldiers and switching between player characters.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationTestSupport.h"
#include "engine/services/Input.h"
#include "game/framework/combat/CombatTestField.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/MainCharactersHandler.h"

namespace {

using AI = GenericMainCharacter::cAIType;
using Mode = MainCharacter::cAIMode;

// Not a gtest fixture itself, so the parameterised and the plain suite below can both mix it in
// beside their own test base. The constructor bakes the ground and adds the camera, which puts
// both in place before a test body creates its first soldier.
class Soldiers : public CombatTestField {
  protected:
    Soldiers() {
        NavMeshBuildInput ground;
        ground.AddGround(Vector3::zero, 80.0f, 80.0f);
        engine.GetModule<NavigationWorld>()->Bake(ground, FastSettings());
        MainCamera();
    }
    // Members are initialised before the constructor body runs, so the folder already exists when
    // Bake is called.
    NavTestFolder folder;
};

struct ModeCase {
    // Doubles as the gtest name suffix, so it has to be unique in the table and made of letters
    // and digits.
    const char* name;
    // Measured along z from the player at the origin; both stand at height 1, so this is the full
    // separation.
    float distance;
    float life;
    Mode mode;
    float speed;  // agent speed; negative: not set by the soldier
};

// gtest finds this overload by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class AIModes : public ::testing::TestWithParam<ModeCase>, protected Soldiers {};

TEST_P(AIModes, ModeAndPaceFollowDistanceAndLife) {
    Soldier("Player", Vector3(0, 1, 0), AI::noAI);
    MainCharacter* enemy = Soldier("Enemy", Vector3(0, 1, GetParam().distance), AI::enemy);
    // Written straight to the field before the first frame, so no hit is registered and the
    // soldier picks its first mode with this life already in place.
    enemy->life = GetParam().life;
    engine.Step(2);
    EXPECT_EQ(enemy->AIMode, GetParam().mode);
    // ASSERT rather than EXPECT, because the speed check below dereferences the agent.
    ASSERT_TRUE(enemy->AIAgent);
    if (GetParam().speed >= 0.0f) {
        EXPECT_FLOAT_EQ(enemy->AIAgent->speed, GetParam().speed);
    }
}

// The rows sit inside the distance bands instead of on their edges: the change from running at 4
// to walking at 2 lies somewhere between 12 and 8. At 8 the same soldier walks at 2 with full life
// but flees at 4 with life 25, so low life overrides the distance rule.
INSTANTIATE_TEST_SUITE_P(Table, AIModes,
                         ::testing::Values(ModeCase{"FarAwayStaysQuiet", 14.0f, 100.0f, Mode::quiet, -1.0f},
                                           ModeCase{"AtTwelveRuns", 12.0f, 100.0f, Mode::attacking, 4.0f},
                                           ModeCase{"AtEightWalks", 8.0f, 100.0f, Mode::attacking, 2.0f},
                                           ModeCase{"AtFivePointTwoStops", 5.2f, 100.0f, Mode::attacking,
                                                    0.0f},
                                           ModeCase{"LowLifeFlees", 8.0f, 25.0f, Mode::scared, 4.0f},
                                           ModeCase{"LowLifeFleesEvenFar", 12.0f, 10.0f, Mode::scared, 4.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class AISoldiers : public ::testing::Test, protected Soldiers {};

TEST_F(AISoldiers, FiresOnlyWithinSixAndWhileFacingTheTarget) {
    Soldier("Player", Vector3(0, 1, 0), AI::noAI);
    MainCharacter* facing = Soldier("Facing", Vector3(0, 1, 5.5f), AI::enemy);
    // A half turn about y makes the soldier look down -z, towards the player at the origin.
    facing->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    MainCharacter* turnedAway = Soldier("Away", Vector3(3, 1, 5.5f), AI::enemy);
    // 3 to the side and 7.5 ahead is about 8.1 from the player, well past six, even though the
    // half turn below points it roughly the right way.
    MainCharacter* tooFar = Soldier("Far", Vector3(-3, 1, 7.5f), AI::enemy);
    tooFar->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    engine.Step(3);
    // The exact number of shots in three frames depends on the weapon's timing, so any drop below
    // the starting 30 counts as having fired.
    EXPECT_LT(facing->GetActualWeaponActualBullets(), 30);
    EXPECT_EQ(turnedAway->GetActualWeaponActualBullets(), 30);
    EXPECT_EQ(tooFar->GetActualWeaponActualBullets(), 30);
}

TEST_F(AISoldiers, EnemiesNeverTargetEachOtherAndPartnersTakeEnemies) {
    MainCharacter* a = Soldier("EnemyA", Vector3(0, 1, 0), AI::enemy);
    MainCharacter* b = Soldier("EnemyB", Vector3(0, 1, 3), AI::enemy);
    // Nobody but the two enemies exists yet. They stand 3 apart, well within attacking distance,
    // and still find no target.
    engine.Step(2);
    EXPECT_FALSE(a->actualAITarget);
    EXPECT_EQ(a->AIMode, Mode::quiet);
    // At z = 10 the partner is 7 from EnemyB and 10 from EnemyA, so the nearer EnemyB is the
    // expected target. EnemyA, quiet until now, has to pick up the newcomer within the same two
    // frames.
    MainCharacter* partner = Soldier("Partner", Vector3(0, 1, 10), AI::partner);
    engine.Step(2);
    EXPECT_EQ(partner->actualAITarget.get(), b->transform());
    EXPECT_EQ(a->actualAITarget.get(), partner->transform());
}

TEST_F(AISoldiers, APartnerWithNoEnemyLeftGoesQuietAndStops) {
    MainCharacter* partner = Soldier("Partner", Vector3(0, 1, 0), AI::partner);
    MainCharacter* enemy = Soldier("Enemy", Vector3(0, 1, 8), AI::enemy);
    engine.Step(2);
    ASSERT_EQ(partner->AIMode, Mode::attacking);
    // 500 damage against a life of 100 kills at once and leaves the partner without a living
    // enemy.
    enemy->ReceiveAttack(500.0f, "test");
    engine.Step(2);
    EXPECT_EQ(partner->AIMode, Mode::quiet);
    EXPECT_TRUE(partner->AIAgent->isStopped);
    // Dead without a body to switch its agent off, it neither flees nor fights.
    EXPECT_EQ(enemy->AIMode, Mode::quiet);
    EXPECT_TRUE(enemy->AIAgent->isStopped);
}

// ------------------------------------------------------------------ switching characters

class Switching : public ::testing::Test, protected CombatTestField {
  protected:
    void SetUp() override {
        MainCamera();
        // The three share a position and a weapon set, so a difference seen after a switch comes
        // from what was handed over. List order is switching order.
        for (const char* name : {"Soldier1", "Soldier2", "Soldier3"})
            characters.push_back(
                Soldier(name, Vector3::zero, AI::noAI,
                        {WeaponSpec{.type = GenericWeapon::WeaponType::rifle, .ammunition = 30},
                         WeaponSpec{.type = GenericWeapon::WeaponType::machinegun, .ammunition = 50}}));
        GameObject* go = GameObject::Create("Handler");
        handler = go->AddComponent<MainCharactersHandler>();
        // The list has to be filled before the first frame: a handler that starts with an empty
        // one deactivates its own object, as the last test shows.
        for (MainCharacter* c : characters) handler->MainCharactersList.emplace_back(c);
        engine.Step(1);
    }
    // The release gets a frame of its own, so the next call is a new press and not a key still
    // held. A call therefore takes two frames.
    void PressC() {
        Input::SetScriptedKey(KeyCode::C, true);
        engine.Step(1);
        Input::SetScriptedKey(KeyCode::C, false);
        engine.Step(1);
    }
    std::vector<MainCharacter*> characters;
    MainCharactersHandler* handler = nullptr;
};

TEST_F(Switching, ThreePressesReturnToTheFirstWhereTheThirdStood) {
    EXPECT_FALSE(characters[1]->gameObject()->activeSelf());
    EXPECT_FALSE(characters[1]->needsToBeLoaded);  // loaded at once, though inactive
    PressC();
    EXPECT_EQ(handler->actualIndex, 1);
    PressC();
    ASSERT_TRUE(characters[2]->gameObject()->activeSelf());
    EXPECT_EQ(MainCharacter::Singleton.get(), characters[2]);
    // The first character has been inactive since the first switch, so it can only reach (7, 0, 3)
    // by taking over the third one's position. The index runs 0, 1, 2 and wraps to 0.
    characters[2]->transform()->SetPosition(Vector3(7, 0, 3));
    PressC();
    EXPECT_EQ(handler->actualIndex, 0);
    EXPECT_TRUE(characters[0]->gameObject()->activeSelf());
    EXPECT_EQ(characters[0]->transform()->position(), Vector3(7, 0, 3));
}

TEST_F(Switching, TheNextCharacterKeepsWeaponAmmunitionAndLife) {
    MainCharacter* first = characters[0];
    // Weapon 1 was loaded with 50, so finding 12 on the second character proves that the count was
    // carried over and is not its own load.
    first->SetSelectedWeapon(1, 12);
    first->life = 40.0f;
    engine.Step(1);  // shared every frame
    PressC();
    MainCharacter* second = characters[1];
    EXPECT_EQ(second->GetSelectedWeapon(), 1);
    EXPECT_EQ(second->GetActualWeaponActualBullets(), 12);
    EXPECT_FLOAT_EQ(second->life, 40.0f);
    EXPECT_EQ(second->weaponList[0]->ActualBullets, 30);  // only the selected weapon's count follows
}

// Two living characters are still in the list, so it is the death of the current one that blocks
// the switch.
TEST_F(Switching, ADeadPlayerCannotSwitch) {
    characters[0]->ReceiveAttack(500.0f, "test");
    PressC();
    EXPECT_EQ(handler->actualIndex, 0);
}

TEST(SwitchingWithoutCharacters, TheHandlerSwitchesItselfOff) {
    // A plain TEST has no fixture, so the field is a local, built before the object and kept alive
    // until the last check.
    CombatTestField field;
    GameObject* go = GameObject::Create("Handler");
    go->AddComponent<MainCharactersHandler>();
    field.engine.Step(1);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
