/*
 * Checks target choice, listing and follower orders of NPCRegistry. TargetChoice runs one search
 * per table row with a searcher, one other character and the player, then compares the chosen
 * target; the remaining tests build their scenes by hand. In the table scenes the searcher stands
 * playerDistance from the origin and the other character otherDistance to its side, so the two
 * distances can be set independently.
 */
#include "game/npc/NPCRegistry.h"

#include <gtest/gtest.h>

#include "game/npc/NpcTesting.h"

namespace {

// Nothing means that the target is still unset after the search.
enum class Pick { Player, Other, Nothing };

struct TargetCase {
    const char* name;
    int myFaction;
    int otherFaction;
    float otherDistance;   // from the searcher
    float playerDistance;  // from the searcher
    bool crouched;
    bool prone;
    bool hunting;
    bool otherIsVehicle;
    Pick pick;
};

// GoogleTest calls this to show the row's name instead of raw bytes when it prints the parameter.
void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class TargetChoice : public NpcRig, public ::testing::WithParamInterface<TargetCase> {};

// The searcher looks within 30 m; the player stands at the origin.
TEST_P(TargetChoice, ClosestEnemyOrThePlayer) {
    const TargetCase& c = GetParam();
    BuildWorld(false);
    AI* me = Character("Searcher", Vector3(0, 0, c.playerDistance), c.myFaction,
                       [&](AI& ai) { ai.huntPlayer = c.hunting; });
    AI* other = Character("Other", Vector3(c.otherDistance, 0, c.playerDistance), c.otherFaction,
                          [&](AI& ai) { ai.vehicle = c.otherIsVehicle; });
    // Posture is set before the search, which reads it to shorten the player's range.
    walker->crouched = c.crouched;
    walker->prone = c.prone;
    registry->FindClosestTarget(me->gameObject(), me, me->transform()->position(), 30.0f, c.myFaction);
    switch (c.pick) {
        case Pick::Player:
            EXPECT_EQ(me->target.get(), player->transform());
            // An empty TargetAIComponent is what marks the target as the player rather than a
            // character.
            EXPECT_FALSE(me->TargetAIComponent);
            break;
        case Pick::Other:
            EXPECT_EQ(me->target.get(), other->transform());
            EXPECT_EQ(me->TargetAIComponent.get(), other);
            break;
        case Pick::Nothing:
            EXPECT_FALSE(me->target);
            break;
    }
}

// With range 30 the crouched limit is 12, so a player at 15 is missed and one at 11 is found; the
// prone limit is 9, so 10 is missed and 8 is found. Where both factions are equal the other
// character is no candidate, which leaves at most the player to choose.
INSTANTIATE_TEST_SUITE_P(
    Npc, TargetChoice,
    ::testing::Values(
        TargetCase{"AllyNeverPicksThePlayer", 1, 2, 10, 5, false, false, false, false, Pick::Other},
        TargetCase{"AllyIgnoresAllies", 1, 1, 5, 5, false, false, false, false, Pick::Nothing},
        TargetCase{"HostileTakesThePlayerWhenNearer", 2, 3, 10, 5, false, false, false, false, Pick::Player},
        TargetCase{"HostileTakesANearerAlly", 2, 1, 5, 10, false, false, false, false, Pick::Other},
        TargetCase{"PoliceFightFactionTwo", 3, 2, 5, 20, false, false, false, false, Pick::Other},
        TargetCase{"PoliceSpareThePolice", 3, 3, 5, 20, false, false, false, false, Pick::Player},
        TargetCase{"StandingPlayerAtFifteen", 2, 2, 5, 15, false, false, false, false, Pick::Player},
        TargetCase{"CrouchingPlayerBeyondFourTenths", 2, 2, 5, 15, true, false, false, false, Pick::Nothing},
        TargetCase{"CrouchingPlayerWithinFourTenths", 2, 2, 5, 11, true, false, false, false, Pick::Player},
        TargetCase{"PronePlayerBeyondThreeTenths", 2, 2, 5, 10, false, true, false, false, Pick::Nothing},
        TargetCase{"PronePlayerWithinThreeTenths", 2, 2, 5, 8, false, true, false, false, Pick::Player},
        TargetCase{"HuntingAllyTakesThePlayer", 1, 2, 5, 10, false, false, true, false, Pick::Player},
        TargetCase{"VehicleIsNeverACharacterTarget", 1, 2, 5, 10, false, false, false, true, Pick::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NpcRig, TwoEnemiesAtTheSameDistanceTheEarlierWins) {
    BuildWorld(false);
    // Faction 1 does not pick the player by distance, so the two enemies, both 5 m away, are the
    // candidates.
    AI* me = Character("Searcher", Vector3(0, 0, 20), 1);
    AI* first = Character("First", Vector3(5, 0, 20), 2);
    Character("Second", Vector3(-5, 0, 20), 2);
    registry->FindClosestTarget(me->gameObject(), me, me->transform()->position(), 30.0f, 1);
    EXPECT_EQ(me->TargetAIComponent.get(), first);
}

// Enabling, disabling and enabling again leaves one entry; removal leaves none; a switched-off character
// that is still listed is never offered as a target.
TEST_F(NpcRig, RegistryListsAnEnabledCharacterOnce) {
    BuildWorld(false);
    AI* ai = Character("Zombie", Vector3(5, 0, 20), 2);
    EXPECT_TRUE(Listed(ai));
    ai->gameObject()->SetActive(false);
    // Deactivation is expected to unlist the character at once, with no frame in between.
    EXPECT_TRUE(registry->Npcs.empty());
    ai->gameObject()->SetActive(true);
    EXPECT_TRUE(Listed(ai));
    ai->SetEnabled(false);
    ai->SetEnabled(true);
    EXPECT_TRUE(Listed(ai));
    registry->UnregisterNPC(ai);
    EXPECT_TRUE(registry->Npcs.empty());

    AI* me = Character("Searcher", Vector3(0, 0, 20), 1);
    // Direct insertion goes round the duplicate check of RegisterNPC. The last entry is added
    // after deactivation, so the search meets a listed but inactive character.
    registry->Npcs.emplace_back(ai);
    registry->Npcs.emplace_back(ai);
    ai->gameObject()->SetActive(false);
    registry->Npcs.emplace_back(ai);
    registry->FindClosestTarget(me->gameObject(), me, me->transform()->position(), 30.0f, 1);
    EXPECT_FALSE(me->target) << "no phantom";
    registry->UnregisterNPC(ai);
    EXPECT_TRUE(Listed(me));
    EXPECT_EQ(registry->Npcs.size(), 1u);
}

TEST_F(NpcRig, FollowersAreSentToThePointAndStopFollowing) {
    BuildWorld(false);
    AI* follower = Character("Follower", Vector3(0, 0, 5), 1, [](AI& ai) { ai.followPlayer = true; });
    AI* leader = Character("Leader", Vector3(0, 0, 6), 1, [](AI& ai) {
        ai.followPlayer = true;
        ai.leadPlayer = true;
    });
    AI* enemy = Character("Enemy", Vector3(0, 0, 7), 2, [](AI& ai) { ai.followPlayer = true; });
    // The call goes by name, so it also covers the METHODS registration and its spelling.
    registry->SendMessage("MoveFolowingNpcs", Vector3(3, 0, 3));  // as the player's use action sends it
    EXPECT_FALSE(follower->followPlayer);
    EXPECT_EQ(follower->startPosition, Vector3(3, 0, 3));
    EXPECT_TRUE(follower->orderedMove);
    // leadPlayer excludes the leader and faction 2 excludes the enemy, though both have
    // followPlayer set.
    EXPECT_TRUE(leader->followPlayer);
    EXPECT_TRUE(enemy->followPlayer);
}

}  // namespace
