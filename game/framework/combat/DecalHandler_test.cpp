/*
 * Sends hand-made hits to the decal and particle handlers and checks what they leave behind. The
 * fixture puts both handlers on one inactive object, sets their templates and a ring of four
 * marks, then activates it and steps the engine once, so their start code sees those settings. No
 * ray is cast: the point and normal are whatever the case states. The last two tests build their
 * own scenes, one for a handler without a template and one for how surface labels spread down a
 * model.
 */
#include "game/framework/combat/DecalHandler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/services/LogCapture.h"
#include "game/framework/combat/DecalAndParticleType.h"
#include "game/framework/combat/ParticleHandler.h"
#include "game/framework/foundation/BasicDefines.h"

namespace {

using DecalType = DecalAndParticleType::DecalType;
using ParticleType = DecalAndParticleType::ParticleType;

class BulletMarks : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* handlers = GameObject::Create("Handlers");
        // Held inactive until the fields are set: Start builds the ring from bulletDecal and
        // maxDecals, so running it earlier would find no template and make no marks.
        handlers->SetActive(false);
        decals = handlers->AddComponent<DecalHandler>();
        decals->bulletDecal = Template("Hole");
        decals->maxDecals = 4;
        particles = handlers->AddComponent<ParticleHandler>();
        particles->sparkParticle = Template("Spark");
        particles->bloodParticle = Template("Blood");
        handlers->SetActive(true);
        engine.Step(1);
    }
    static GameObject* Template(const char* name) {
        GameObject* t = GameObject::Create(name);
        t->SetActive(false);
        return t;
    }
    static BoxCollider* Wall(const char* name, const Vector3& at) {
        GameObject* wall = GameObject::Create(name);
        wall->transform()->SetPosition(at);
        return wall->AddComponent<BoxCollider>();
    }
    // The default normal points toward smaller z, which suits a wall hit on its near side, such as
    // one at z 5 hit at 4.5.
    static RaycastHit HitOn(Collider* c, const Vector3& point, const Vector3& normal = Vector3::back) {
        RaycastHit hit;
        hit.collider = c;
        hit.point = point;
        hit.normal = normal;
        return hit;
    }
    // Matches just the start of the name, which allows for a suffix on the copies.
    int Count(const char* name) const {
        int n = 0;
        for (Transform* t : particles->particleContainer->transform()->children())
            n += t->gameObject()->name().find(name) == 0 ? 1 : 0;
        return n;
    }

    // At 50 frames a second each step lasts 0.02 s, which the lifetime case counts on.
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    DecalHandler* decals = nullptr;
    ParticleHandler* particles = nullptr;
};

TEST_F(BulletMarks, TheRingIsMadeOnceAndParkedFarAway) {
    ASSERT_EQ(decals->bulletDecalList.size(), 4u);
    EXPECT_EQ(DecalHandler::Singleton.get(), decals);
    // Marks not yet used wait under the handler until a hit claims them.
    for (const auto& decal : decals->bulletDecalList) {
        EXPECT_EQ(decal->name(), "BulletDecall");
        EXPECT_EQ(decal->transform()->parent(), decals->transform());
        EXPECT_EQ(decal->transform()->position(), foundation::BasicDefines::TOO_FAR_POSITION);
    }
}

TEST_F(BulletMarks, AHitLiftsTheNextMarkOffTheSurfaceFacingOutAndFollowsTheObject) {
    BoxCollider* wall = Wall("Wall", {0, 1, 5});
    // The normal has length 3 on purpose. Used as it is, the 0.01 lift would grow to 0.03 and put
    // the mark at z 4.47; normalized, it gives 4.49.
    decals->AddDecal(HitOn(wall, {0, 1, 4.5f}, Vector3::back * 3.0f));
    GameObject* mark = decals->bulletDecalList[0].get();
    EXPECT_NEAR((mark->transform()->position() - Vector3(0, 1, 4.49f)).magnitude(), 0.0f, 1e-4f);
    // It is the mark's up axis that points out of the surface.
    EXPECT_NEAR((mark->transform()->up() - Vector3::back).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(mark->transform()->parent(), wall->transform());
    EXPECT_EQ(decals->actualDecalIndex, 1);
}

TEST_F(BulletMarks, TheFifthHitWithFourMarksMovesTheFirstOneAgain) {
    BoxCollider* wall = Wall("Wall", {0, 0, 5});
    // Slots 0 to 3 go to x 0, 1, 2 and 3, after which the index wraps to 0.
    for (int i = 0; i < 4; ++i) decals->AddDecal(HitOn(wall, {static_cast<float>(i), 0, 4.5f}));
    EXPECT_EQ(decals->actualDecalIndex, 0);
    decals->AddDecal(HitOn(wall, {9, 0, 4.5f}));
    // The fifth hit takes slot 0 from x 0 to 9, while slot 1 keeps its place.
    EXPECT_NEAR(decals->bulletDecalList[0]->transform()->position().x, 9.0f, 1e-4f);
    EXPECT_NEAR(decals->bulletDecalList[1]->transform()->position().x, 1.0f, 1e-4f);
}

TEST_F(BulletMarks, AMarkThatWentDownWithItsObjectIsMadeAgainOnTheWrap) {
    BoxCollider* crate = Wall("Crate", {0, 0, 5});
    BoxCollider* wall = Wall("Wall", {0, 0, 9});
    decals->AddDecal(HitOn(crate, {0, 0, 4.5f}));
    // Slots 1 to 3 go on the wall, so the crate takes down just slot 0, and the index is back at
    // 0, the slot to be refilled.
    for (int i = 1; i < 4; ++i) decals->AddDecal(HitOn(wall, {0, 0, 8.5f}));
    Object::Destroy(crate->gameObject());
    // The step carries out the destruction, including the mark parented to the crate; its
    // reference then tests false.
    engine.Step(1);
    ASSERT_FALSE(decals->bulletDecalList[0]);  // it went with the crate

    decals->AddDecal(HitOn(wall, {2, 0, 8.5f}));
    ASSERT_TRUE(decals->bulletDecalList[0]);
    EXPECT_EQ(decals->bulletDecalList[0]->name(), "BulletDecall");
    EXPECT_EQ(decals->bulletDecalList[0]->transform()->parent(), wall->transform());
    EXPECT_NEAR(decals->bulletDecalList[0]->transform()->position().x, 2.0f, 1e-4f);
    // A refilled slot uses up one turn of the ring, like any other hit.
    EXPECT_EQ(decals->actualDecalIndex, 1);
}

TEST_F(BulletMarks, NoDecalSurfacesStayCleanAndUnlabelledOnesTakeAMarkAndSparks) {
    BoxCollider* glass = Wall("Glass", {0, 0, 5});
    auto* label = glass->gameObject()->AddComponent<DecalAndParticleType>();
    label->decalType = DecalType::noDecal;
    label->particleType = ParticleType::noParticle;
    decals->AddDecal(HitOn(glass, {0, 0, 4.5f}));
    particles->AddParticle(HitOn(glass, {0, 0, 4.5f}));
    // A refused hit must not use up a slot, so the index stays at 0.
    EXPECT_EQ(decals->actualDecalIndex, 0);
    EXPECT_EQ(particles->particleContainer->transform()->childCount(), 0);

    // Without a label the surface counts as weapon and metal, so the same two calls now leave a
    // mark and a spark.
    BoxCollider* plain = Wall("Plain", {0, 0, 9});
    decals->AddDecal(HitOn(plain, {0, 0, 8.5f}));
    particles->AddParticle(HitOn(plain, {0, 0, 8.5f}));
    EXPECT_EQ(decals->actualDecalIndex, 1);
    EXPECT_EQ(Count("Spark"), 1);
    EXPECT_EQ(Count("Blood"), 0);
}

TEST_F(BulletMarks, EffectsFollowTheSurfaceKindAndLastHalfASecond) {
    BoxCollider* flesh = Wall("Flesh", {0, 0, 5});
    // The decal kind keeps its default here, since this case adds particles alone.
    flesh->gameObject()->AddComponent<DecalAndParticleType>()->particleType = ParticleType::blood;
    BoxCollider* wood = Wall("Wood", {0, 0, 9});
    wood->gameObject()->AddComponent<DecalAndParticleType>()->particleType = ParticleType::wood;
    particles->AddParticle(HitOn(flesh, {0, 0, 4.5f}));
    particles->AddParticle(HitOn(wood, {0, 0, 8.5f}));
    EXPECT_EQ(Count("Blood"), 1);
    // The wood hit must not fall back to a spark.
    EXPECT_EQ(Count("Spark"), 0);
    engine.Step(20);  // 0.4 s
    EXPECT_EQ(Count("Blood"), 1);
    // 20 + 6 steps make 0.52 s, just past the half second.
    engine.Step(6);
    EXPECT_EQ(particles->particleContainer->transform()->childCount(), 0);
}

TEST_F(BulletMarks, SparksScatterWithinTheirBoxAroundTheHit) {
    // A fixed seed repeats the same scatter on each run, so a failure can be reproduced.
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) particles->NewSpark({1, 2, 3}, Vector3::up);
    for (Transform* spark : particles->particleContainer->transform()->children()) {
        const Vector3 offset = spark->position() - Vector3(1, 2, 3);
        // The extra 1e-5 allows for float rounding when the hit point is subtracted again.
        EXPECT_LE(std::abs(offset.x), 0.15f + 1e-5f);
        EXPECT_LE(std::abs(offset.y), 0.15f + 1e-5f);
        EXPECT_LE(std::abs(offset.z), 0.15f + 1e-5f);
    }
}

TEST(BulletMarksWithoutTemplate, TheHandlerNotesItAndHitsLeaveNothing) {
    Engine engine;
    LogCapture log;
    GameObject* handlers = GameObject::Create("Handlers");
    auto* decals = handlers->AddComponent<DecalHandler>();
    engine.Step(1);
    EXPECT_TRUE(log.Contains("decal template"));
    GameObject* wall = GameObject::Create("Wall");
    RaycastHit hit;
    // A real collider gets the call past the null check, so it is the empty ring that stops it.
    hit.collider = wall->AddComponent<BoxCollider>();
    decals->AddDecal(hit);
    EXPECT_TRUE(decals->bulletDecalList.empty());
}

TEST(SurfaceLabels, ARootLabelReachesUnlabelledCollidersAndChildLabelsStay) {
    Engine engine;
    GameObject* root = GameObject::Create("Zombie");
    // Kept inactive while the tree is built, so the root's Start finds the whole model when it
    // spreads its label.
    root->SetActive(false);
    auto* rootLabel = root->AddComponent<DecalAndParticleType>();
    rootLabel->decalType = DecalType::noDecal;
    rootLabel->particleType = ParticleType::blood;
    GameObject* arm = GameObject::Create("Arm");
    arm->transform()->SetParent(root->transform(), false);
    Collider* armCollider = arm->AddComponent<BoxCollider>();
    GameObject* helmet = GameObject::Create("Helmet");
    helmet->transform()->SetParent(arm->transform(), false);
    Collider* helmetCollider = helmet->AddComponent<BoxCollider>();
    auto* helmetLabel = helmet->AddComponent<DecalAndParticleType>();
    helmetLabel->decalType = DecalType::weapon;
    helmetLabel->particleType = ParticleType::metal;
    GameObject* bag = GameObject::Create("Bag");  // no collider: no label
    bag->transform()->SetParent(root->transform(), false);
    root->SetActive(true);
    engine.Step(1);

    // The arm takes the root's values. They differ from the weapon and metal of an unlabelled
    // collider, so the fallback could not pass this check.
    EXPECT_EQ(DecalAndParticleType::GetDecalType(armCollider), DecalType::noDecal);
    EXPECT_EQ(DecalAndParticleType::GetParticleType(armCollider), ParticleType::blood);
    // The helmet keeps its own label although its parent, the arm, took the root's.
    EXPECT_EQ(DecalAndParticleType::GetDecalType(helmetCollider), DecalType::weapon);
    EXPECT_EQ(DecalAndParticleType::GetParticleType(helmetCollider), ParticleType::metal);
    EXPECT_EQ(bag->GetComponent<DecalAndParticleType>(), nullptr);
}

}  // namespace
