/*
 * Exercises the bar in a small hand-built scene at a fixed simulated frame rate, so waits of many
 * seconds run as a known number of frames. The fixture wires the enemy and lose panel to the bar,
 * and the tests then add hits and step the engine to watch the fill, the stored flag, the blinking
 * and the delayed loss.
 */
#include "game/menus/ProgressBarScript.h"

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/StoreKeys.h"
#include "game/npc/CharacterDamage.h"

namespace {

constexpr float kFps = 20.0f;

// The bar's fill image with the Slender enemy and the lose panel.
class Bar : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        // A fixed seed makes the blink intervals the same on each run.
        Random::InitState(8105);
        slender = GameObject::Create("Slender");
        slender->transform()->SetPosition(Vector3(4, 0, 9));
        lose = GameObject::Create("lose");
        lose->SetActive(false);
        GameObject* fill = GameObject::Create("Fill");
        // Kept inactive until the references are set, because OnEnable starts the blinking, which
        // ends at once without an enemy.
        fill->SetActive(false);
        image = fill->AddComponent<Image>();
        // Starts above zero so that the emptying on enable can be seen.
        image->SetFillAmount(0.6f);
        bar = fill->AddComponent<ProgressBarScript>();
        bar->slender = slender;
        bar->lose = lose;
        fill->SetActive(true);
        engine.Step(1);
    }
    // Adding a half rounds to the nearest frame, so 1.4 s at 20 frames per second gives 28 even if
    // the float product falls just short.
    void RunSeconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }

    Engine engine{EngineOptions{.simulatedFps = kFps}};
    GameObject* slender = nullptr;
    GameObject* lose = nullptr;
    Image* image = nullptr;
    ProgressBarScript* bar = nullptr;
};

TEST_F(Bar, EnablingMakesItTheLevelsBarAndEmptiesIt) {
    EXPECT_EQ(ProgressBarScript::Instance.get(), bar);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    EXPECT_EQ(bar->maxWidth, 1.0f);
}

TEST_F(Bar, AFullSlenderBarRemovesTheEnemyOnceAndMarksTheLevel) {
    bar->AddValue(0.8f);
    EXPECT_TRUE(slender != nullptr && GameObject::Find("Slender"));
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kSlender), 0);
    bar->AddValue(0.3f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kSlender), 1);
    // Destruction takes effect at the end of the frame, so the reference is checked after a step.
    engine.Step(1);
    EXPECT_FALSE(bar->slender);
    bar->AddValue(0.5f);  // a second full bar finds nothing more to destroy
    RunSeconds(45.0f);    // and the blinking stops with the enemy gone
    EXPECT_FALSE(bar->slender);
}

TEST_F(Bar, TheSlenderBlinksAwayForWholeSecondsBetweenTenAndNineteen) {
    Ref<GameObject> enemy(slender);
    float hiddenAt = -1.0f;
    float shownAgainAt = -1.0f;
    // The longest draw hides at 19 s and shows again at 38 s, so 45 s covers a whole blink.
    for (int frame = 1; frame <= static_cast<int>(45 * kFps); ++frame) {
        engine.Step(1);
        const float t = frame / kFps;
        if (hiddenAt < 0 && !enemy->activeSelf()) hiddenAt = t;
        if (hiddenAt > 0 && shownAgainAt < 0 && enemy->activeSelf()) shownAgainAt = t;
    }
    ASSERT_GT(hiddenAt, 0.0f);
    ASSERT_GT(shownAgainAt, 0.0f);
    EXPECT_GE(hiddenAt, 9.9f);
    EXPECT_LE(hiddenAt, 19.1f);
    // Both waits use one draw, so they match to within about two frames of 0.05 s.
    EXPECT_NEAR(shownAgainAt - hiddenAt, hiddenAt, 0.11f);
    EXPECT_EQ(enemy->transform()->position(), Vector3::zero);
}

TEST_F(Bar, DestroyingTheSlenderWhileItIsHiddenEndsTheBlinkingSafely) {
    // Hidden at this moment for any draw: the longest first wait ends at 19 s, and the shortest
    // pair of waits ends at 20 s. The 25 s that follow run past the end of the hidden wait.
    RunSeconds(19.5f);
    ASSERT_FALSE(slender->activeSelf());
    bar->AddValue(1.0f);
    RunSeconds(25.0f);
    EXPECT_FALSE(bar->slender);
}

TEST_F(Bar, AFullKidBarKillsTheKidAndLosesTheLevelAfterASecondAndAHalf) {
    GameObject* kid = GameObject::Create("Kid");
    kid->SetTag("kid1");
    auto* damage = kid->AddComponent<CharacterDamage>();
    damage->hitPoints = 50.0f;
    // Nine hits reach about 0.9 and leave the kid alive; the tenth fills the bar.
    for (int hit = 0; hit < 9; ++hit) bar->AddValuekid(0.1f);
    EXPECT_GT(damage->hitPoints, 0.0f);
    bar->AddValuekid(0.1f);
    EXPECT_EQ(damage->hitPoints, 0.0f);
    EXPECT_TRUE(damage->die);
    // The two runs stop at 1.4 s and 1.6 s, on either side of the 1.5 s delay.
    RunSeconds(1.4f);
    EXPECT_FALSE(lose->activeSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(lose->activeSelf());
}

TEST_F(Bar, DisplayAndResetSetTheFillWithinItsRange) {
    bar->UpdateDisplay(0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    bar->UpdateDisplay(3.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    bar->ResetBar();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

}  // namespace
