// The particle viewer: stepping through the examples with wrap-around, one live effect at a time.
#include "game/menus/ParticleMenu.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/menus/ParticleViewerScene.h"

namespace {

// Runs the menu inside the generated viewer scene, so the wiring of texts, gun and spawn point is
// tested along with the stepping.
class Viewer : public ::testing::Test {
  protected:
    // The engine member is constructed before this body runs, so Build has a world to create
    // objects in. The one step lets the menu's Start show the first example.
    Viewer() {
        std::vector<GameObject*> roots;
        ParticleViewerScene::Build(roots);
        engine.Step(1);
        menu = Object::FindObjectOfType<ParticleMenu>();
    }
    // Checks activity through the parents, because the templates sit under an inactive holder and
    // must not count as shown.
    int LiveEffects() const {
        int live = 0;
        for (ParticleSystem* ps : Object::FindObjectsOfType<ParticleSystem>())
            if (ps->gameObject()->activeInHierarchy()) ++live;
        return live;
    }
    Engine engine;
    ParticleMenu* menu = nullptr;
};

TEST_F(Viewer, OpensOnTheFirstExample) {
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->particleSystems.size(), 5u);
    EXPECT_EQ(menu->currentIndex, 0);
    EXPECT_EQ(menu->title->text, menu->particleSystems[0].title);
    EXPECT_EQ(menu->navigationDetails->text, "1 out of 5");
    EXPECT_EQ(LiveEffects(), 1);
    EXPECT_FALSE(menu->gunSceneObject->activeSelf());
}

// Covers both ends of the wrap with five examples: index 0 steps back to 4, then forward to 0.
TEST_F(Viewer, BackFromTheFirstShowsTheLast) {
    menu->Navigate(-1);
    engine.Step(1);
    EXPECT_EQ(menu->currentIndex, 4);
    EXPECT_EQ(menu->navigationDetails->text, "5 out of 5");
    EXPECT_EQ(menu->title->text, menu->particleSystems[4].title);
    EXPECT_EQ(menu->description->text, menu->particleSystems[4].description);
    menu->Navigate(1);
    EXPECT_EQ(menu->navigationDetails->text, "1 out of 5");
}

// Five steps from index 0 visit 1, 2, 3, 4 and 0, so the gun is checked for both kinds of effect,
// switching on and off again.
TEST_F(Viewer, EachStepReplacesTheEffectAndShowsTheGunForWeaponEffectsOnly) {
    for (int step = 1; step <= 5; ++step) {
        menu->Navigate(1);
        engine.Step(1);  // the previous copy goes at the end of the frame
        const ParticleExamples& shown = menu->particleSystems[static_cast<size_t>(menu->currentIndex)];
        EXPECT_EQ(LiveEffects(), 1) << shown.title;
        EXPECT_EQ(menu->gunSceneObject->activeSelf(), shown.isWeaponEffect) << shown.title;
        const Vector3 expected = menu->spawnLocation->position() + shown.particlePosition;
        EXPECT_LT(Vector3::Distance(menu->currentGO->transform()->position(), expected), 1e-4f);
        EXPECT_TRUE(menu->currentGO->GetComponent<ParticleSystem>()->isPlaying());
    }
}

// With an empty list Navigate has to return before its remainder by count, which would divide by
// zero. Start only logs a warning here.
TEST(ViewerWithoutExamples, NavigatingDoesNothing) {
    Engine engine;
    auto* menu = GameObject::Create("Menu")->AddComponent<ParticleMenu>();
    engine.Step(1);
    menu->Navigate(1);
    EXPECT_EQ(menu->currentIndex, 0);
    EXPECT_FALSE(menu->currentGO);
}

}  // namespace
