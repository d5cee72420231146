/*
 * Checks three ways a scene wakes or moves characters: a trap that is used, a volume the player
 * enters, and a chain of volumes that sends an ally on. Each test builds its objects, runs a frame
 * so the components have started, then sends the message or calls the trigger handlers directly
 * instead of moving the player.
 */
#include "game/npc/MonsterItemTrap.h"

#include <gtest/gtest.h>

#include "game/npc/MonsterTrigger.h"
#include "game/npc/MoveTrigger.h"
#include "game/npc/NpcTesting.h"

namespace {

TEST_F(NpcRig, ItemTrapWakesItsCharactersOnEveryUse) {
    BuildWorld(false);
    AI* a = Character("A", Vector3(5, 0, 10), 2);
    GameObject* trapObj = GameObject::Create("Trap");
    auto* trap = trapObj->AddComponent<MonsterItemTrap>();
    // The null entry stands for a gap in the list, which the trap has to step over.
    trap->npcsToTrigger = {a->gameObject(), nullptr};
    Frames(1);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    // The call goes by name, so it depends on ActivateObject being registered under METHODS.
    trapObj->SendMessageUpwards("ActivateObject");
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_TRUE(Listed(a));
    trapObj->SendMessageUpwards("ActivateObject");
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_TRUE(Listed(a));
    EXPECT_TRUE(trapObj);
}

TEST_F(NpcRig, MonsterTriggerWakesOnThePlayerAndGoes) {
    BuildWorld(false);
    AI* a = Character("A", Vector3(5, 0, 10), 2);
    GameObject* volume = GameObject::Create("Volume");
    auto* trigger = volume->AddComponent<MonsterTrigger>();
    trigger->npcsToTrigger = {a->gameObject()};
    Frames(1);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    // Turns false once the volume is destroyed, which a raw pointer could not show.
    Ref<GameObject> alive = volume;
    trigger->OnTriggerEnter(*a->GetComponent<CapsuleCollider>());
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "only the player sets it off";
    trigger->OnTriggerEnter(*capsule);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    Frames(1);
    EXPECT_FALSE(alive);
}

// A chain of two volumes: the first sends the ally once, switches on the second, and switches itself off
// when the ally has arrived and turned.
TEST_F(NpcRig, MoveTriggerSendsTheAllyOnceAndHandsOn) {
    BuildWorld(false);
    AI* ally = Character("Ally", Vector3(0, 0, 5), 1, [](AI& ai) { ai.followOnUse = true; });
    GameObject* goal = GameObject::Create("Goal");
    goal->transform()->SetPosition(Vector3(8, 0, 8));
    GameObject* firstObj = GameObject::Create("First");
    GameObject* secondObj = GameObject::Create("Second");
    auto* first = firstObj->AddComponent<MoveTrigger>();
    auto* second = secondObj->AddComponent<MoveTrigger>();
    first->isStartingTrigger = true;
    first->npcToMove = ally;
    first->movePosition = goal->transform();
    first->nextMoveTrigger = second;
    second->npcToMove = ally;
    second->movePosition = goal->transform();
    // Starts as true so that the later check for false proves that the first trigger rearms the
    // second.
    second->moved = true;
    Frames(1);
    EXPECT_TRUE(ally->leadPlayer);
    EXPECT_FALSE(ally->followOnUse);
    // It was created active, so something in the first frame has switched it off to wait for its
    // turn.
    EXPECT_FALSE(secondObj->activeSelf());

    first->OnTriggerStay(*capsule);
    EXPECT_EQ(ally->startPosition, Vector3(8, 0, 8));
    EXPECT_TRUE(first->moved);
    EXPECT_TRUE(ally->followed);
    EXPECT_TRUE(secondObj->activeSelf());
    EXPECT_FALSE(second->moved);

    // Serves as a marker: a second send would put (8, 0, 8) back.
    ally->startPosition = Vector3::zero;
    first->OnTriggerStay(*capsule);
    EXPECT_EQ(ally->startPosition, Vector3::zero) << "sent once";

    ally->gameObject()->SetActive(false);
    // One unit short of the goal, which already counts as arrived. The ally is switched off while
    // it is moved.
    ally->transform()->SetPosition(Vector3(8, 0, 7));
    ally->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(first->rotated);
    EXPECT_FALSE(ally->followed);
    // Having handed on, the first trigger removes itself from play only after the ally has turned
    // and is no longer marked as followed.
    EXPECT_FALSE(firstObj->activeSelf());
}

}  // namespace
