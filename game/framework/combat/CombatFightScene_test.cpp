// The framework's fight scene: soldiers load from content, find each other and fight.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LogCapture.h"
#include "game/framework/combat/MainCharacter.h"

namespace {

// Adds up the rounds missing from the weapons: 30 of 30 adds 0, 22 of 30 adds 8. It is a snapshot,
// so rounds put back before the call do not show. Empty references are skipped.
int AmmunitionUsed(const MainCharacter* c) {
    int used = 0;
    for (const Ref<GenericWeapon>& w : c->weaponList)
        if (w) used += w->MaxBullets - w->ActualBullets;
    return used;
}

TEST(CombatFightScene, SoldiersLoadFindTheirOpponentsAndExchangeFire) {
    // The fixed frame rate and seed are there to make the fight repeatable.
    Engine engine{EngineOptions{.simulatedFps = 50.0f, .seed = 1}};
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow("combatfight"));
    engine.Step(2);
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0u);
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u);
    ASSERT_EQ(MainCharacter::MainCharacterList.size(), 5u);
    MainCharacter* player = MainCharacter::Singleton.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->weaponList.size(), 4u);
    EXPECT_EQ(player->phyBulletList.size(), 40u);

    engine.Step(1500);  // 30 s
    int shots = 0;
    float lifeLost = 0.0f;
    for (const Ref<MainCharacter>& c : MainCharacter::MainCharacterList) {
        ASSERT_TRUE(c);
        shots += AmmunitionUsed(c.get());
        // Counts from a full life of 100, so a soldier left at 70 adds 30.
        lifeLost += 100.0f - c->life;
    }
    EXPECT_GT(shots, 10);
    EXPECT_GT(lifeLost, 0.0f);
    int walked = 0;
    for (const Ref<MainCharacter>& c : MainCharacter::MainCharacterList)
        if (c->AIEnabled() && c->transform()->position() != c->basePosition) ++walked;
    EXPECT_GT(walked, 0);  // the soldiers close in on the navigation mesh
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u);
}

}  // namespace
