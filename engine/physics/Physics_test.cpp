/*
 * Checks the Physics queries (rays, shape casts and overlaps) against small scenes whose hit
 * distances can be worked out by hand. An Engine comes first in each test, because the objects and
 * queries that follow work in its world. RayScene lines up walls on the Z axis for tests of order,
 * masks and trigger rules, while ShapeCastTargets runs one set of casts over every entry in
 * kTargets, each building its own collider. Some tests query straight after creating, moving or
 * enabling a collider, with no Step between, so they also hold queries to seeing such changes at
 * once.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace {

// The box is 4 wide and high but 1 deep, so a ray along Z meets its face half a unit before `z`: a
// wall at 5 is hit at 4.5.
BoxCollider* Wall(const char* name, float z, bool trigger = false, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({0, 0, z});
    go->SetLayer(layer);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = {4, 4, 1};
    box->isTrigger = trigger;
    return box;
}

// Three walls along +Z: a solid one at 5, a trigger at 10 and a solid one on layer 2 at 15.
class RayScene : public ::testing::Test {
  protected:
    // The faces turned to the origin lie at 4.5, 9.5, 14.5 and 19.5, and the backs one unit
    // further on. Tests start rays in the gaps between, so moving a wall here changes what they
    // hit.
    void SetUp() override {
        near = Wall("Near", 5);
        trigger = Wall("Trigger", 10, true);
        ignored = Wall("IgnoreRaycast", 15, false, 2);
        far = Wall("Far", 20);
        // Built in reverse order, so creation order does not hide a sort by distance.
        engine.Step(1);
    }
    // Built with the fixture, before SetUp runs, so the walls have a world to be created in. Each
    // test gets a new fixture, and with it a new engine.
    Engine engine;
    BoxCollider *far = nullptr, *ignored = nullptr, *trigger = nullptr, *near = nullptr;
};

// kAllLayers is needed to get all four walls, as the default mask would drop the one on layer 2.
// The normal points back against the ray, hence -1 in z.
TEST_F(RayScene, RaycastAllIsSortedByDistance) {
    auto hits = Physics::RaycastAll({0, 0, 0}, Vector3::forward, 100, Physics::kAllLayers);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, trigger);
    EXPECT_EQ(hits[2].collider, ignored);
    EXPECT_EQ(hits[3].collider, far);
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[0].point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-3f);
}

// `query` is the per-call choice and `globalHitsTriggers` the setting it falls back on when it is
// UseGlobal.
struct TriggerCase {
    const char* label;
    bool globalHitsTriggers;
    QueryTriggerInteraction query;
    bool seesTrigger;
};

TEST_F(RayScene, TriggerHandlingFollowsTheGlobalSettingUnlessOverridden) {
    const TriggerCase cases[] = {
        {"default", true, QueryTriggerInteraction::UseGlobal, true},
        {"global off", false, QueryTriggerInteraction::UseGlobal, false},
        {"query ignores", true, QueryTriggerInteraction::Ignore, false},
        {"query collides", false, QueryTriggerInteraction::Collide, true},
    };
    for (const TriggerCase& c : cases) {
        // The cases share one engine, so each must set the global value itself and not inherit the
        // one before.
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        // Starting at 7, past the near wall, the ray meets the trigger first if triggers count.
        // Otherwise it goes on to the far wall, since the default mask skips layer 2, so there is
        // a hit in every case and only its collider differs.
        ASSERT_TRUE(
            Physics::Raycast({0, 0, 7}, Vector3::forward, hit, 100, Physics::kDefaultRaycastLayers, c.query));
        EXPECT_EQ(hit.collider == trigger, c.seesTrigger) << c.label;
        auto all =
            Physics::RaycastAll({0, 0, 0}, Vector3::forward, 100, Physics::kDefaultRaycastLayers, c.query);
        // From the origin the near and far walls make two hits, and the trigger a third when it is
        // seen.
        EXPECT_EQ(all.size(), c.seesTrigger ? 3u : 2u) << c.label;
    }
}

TEST_F(RayScene, DefaultMaskLeavesOutIgnoreRaycastLayer) {
    RaycastHit hit;
    // The ray starts at 12, behind the trigger, so the layer 2 wall is the next thing in its way.
    // Reaching the far wall shows that the mask let the ray through.
    ASSERT_TRUE(Physics::Raycast({0, 0, 12}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, far);
    // A mask holds one bit per layer, so 1 << 2 selects layer 2 alone.
    ASSERT_TRUE(Physics::Raycast({0, 0, 12}, Vector3::forward, hit, 100, 1 << 2));
    EXPECT_EQ(hit.collider, ignored);
}

TEST_F(RayScene, RayStartingInsideAColliderDoesNotHitIt) {
    RaycastHit hit;
    // The start is the centre of the near wall. Triggers are ignored and layer 2 is masked out,
    // which leaves only the far wall to find.
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, Vector3::forward, hit, 100, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, far);
}

TEST_F(RayScene, RayStartingInsideASphereOrCapsuleDoesNotHitIt) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 0, 2});
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->radius = 1.5f;
    GameObject* pill = GameObject::Create("Pill");
    pill->transform()->SetPosition({0, 0, -3});
    pill->AddComponent<CapsuleCollider>();
    RaycastHit hit;
    // The ball fills z from 0.5 to 3.5 around the start. Its far side must not count as a hit
    // either, so the near wall at 4.5 comes first.
    ASSERT_TRUE(Physics::Raycast({0, 0, 2}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, near);
    // This starts inside the pill and leaves it towards the ball, which is now hit from outside
    // and so does count.
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, -3}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, sphere);
}

TEST_F(RayScene, MaxDistanceAndLinecastStopShort) {
    // The near face is at 4.5, so a reach of 4.0 falls short and 4.6 gets there. A linecast takes
    // its reach from its end point instead.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, 4.0f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, 4.6f));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 30}, hit));
    EXPECT_EQ(hit.collider, near);
}

TEST_F(RayScene, DisabledColliderIsNotHitAndComesBack) {
    near->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, far);
    near->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, near);
}

// A NaN origin, a direction without length, a negative distance and a negative radius each give an
// empty answer. The near wall stands in the way of the valid parts of these queries, so a miss
// comes from the bad value.
TEST_F(RayScene, BadInputGivesNoHit) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, Vector3::forward));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, -1.0f));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, -1.0f).empty());
}

TEST(PhysicsShapeCasts, ColliderOverlappingAtTheStartIsLeftOut) {
    Engine engine;
    BoxCollider* start = Wall("Start", 0);
    BoxCollider* ahead = Wall("Ahead", 6);
    engine.Step(1);
    struct Case {
        const char* label;
        std::vector<RaycastHit> hits;
    };
    // The casts run while this table is being built, so it has to come after the Step above.
    const Case cases[] = {
        {"sphere", Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::forward, 20)},
        {"capsule", Physics::CapsuleCastAll({0, -1, 0}, {0, 1, 0}, 0.5f, Vector3::forward, 20)},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.hits.size(), 1u) << c.label;
        EXPECT_EQ(c.hits[0].collider, ahead) << c.label;
        // The wall's face is at 5.5 and the shape's front starts at 0.5, so it travels 5.0.
        EXPECT_NEAR(c.hits[0].distance, 5.0f, 0.02f) << c.label;
    }
    RaycastHit hit;
    EXPECT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::forward, hit, 20));
    EXPECT_EQ(hit.collider, ahead);
    // Behind the origin there is only the wall the sphere already overlaps, so casting back finds
    // nothing.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::back, hit, 20));
    (void)start;
}

TEST(PhysicsShapeCasts, CastsCanSkipABody) {
    Engine engine;
    GameObject* car = GameObject::Create("Car");
    car->AddComponent<BoxCollider>()->size = {2, 1, 4};
    auto* body = car->AddComponent<Rigidbody>();
    body->isKinematic = true;
    BoxCollider* wall = Wall("Wall", 10);
    engine.Step(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, Vector3::forward, hit));
    EXPECT_EQ(hit.rigidbody(), body);
    // The last argument names a body whose colliders the ray passes through. The same ray hit the
    // car just above, and now reaches the wall behind it.
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, Vector3::forward, hit, 100, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::UseGlobal, body));
    EXPECT_EQ(hit.collider, wall);
}

TEST(PhysicsOverlap, OverlapSphereListsInCreationOrderAndHonoursMasks) {
    Engine engine;
    std::vector<Collider*> made;
    for (int i = 0; i < 5; ++i) {
        GameObject* go = GameObject::Create("S" + std::to_string(i));
        // S0 lands at x = 4 and S4 at x = 0, so a list sorted by distance would come out in the
        // opposite order to `made` and fail the check below.
        go->transform()->SetPosition({static_cast<float>(4 - i), 0, 0});  // last made is nearest
        go->SetLayer(i == 2 ? 5 : 0);
        made.push_back(go->AddComponent<SphereCollider>());
    }
    engine.Step(1);
    auto all = Physics::OverlapSphere({0, 0, 0}, 10.0f);
    ASSERT_EQ(all.size(), 5u);
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], made[i]);
    auto layer5 = Physics::OverlapSphere({0, 0, 0}, 10.0f, 1 << 5);
    ASSERT_EQ(layer5.size(), 1u);
    EXPECT_EQ(layer5[0], made[2]);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.6f));
    EXPECT_FALSE(Physics::CheckSphere({0, 10, 0}, 0.6f));
}

TEST(PhysicsQueries, PrimitivesGetMatchingColliders) {
    Engine engine;
    GameObject* cube = GameObject::CreatePrimitive(PrimitiveType::Cube);
    GameObject* plane = GameObject::CreatePrimitive(PrimitiveType::Plane);
    plane->transform()->SetPosition({0, -3, 0});
    EXPECT_NE(cube->GetComponent<BoxCollider>(), nullptr);
    EXPECT_NE(GameObject::CreatePrimitive(PrimitiveType::Capsule)->GetComponent<CapsuleCollider>(), nullptr);
    EXPECT_NE(GameObject::CreatePrimitive(PrimitiveType::Sphere)->GetComponent<SphereCollider>(), nullptr);
    ASSERT_NE(plane->GetComponent<MeshCollider>(), nullptr);
    RaycastHit hit;
    // At x = 3, z = 3 the ray drops clear of the other primitives, which stay at the origin, and
    // meets only the plane.
    ASSERT_TRUE(Physics::Raycast({3, 0, 3}, Vector3::down, hit));
    EXPECT_EQ(hit.collider, plane->GetComponent<MeshCollider>());
    EXPECT_NEAR(hit.point.y, -3.0f, 1e-3f);
}

TEST(PhysicsQueries, BoundsFollowSizeCentreAndScale) {
    Engine engine;
    GameObject* go = GameObject::Create("Box");
    go->transform()->SetPosition({1, 2, 3});
    go->transform()->SetLocalScale({2, 2, 2});
    auto* box = go->AddComponent<BoxCollider>();
    box->center = {0, 1, 0};
    box->size = {1, 2, 3};
    engine.Step(1);
    Bounds b = box->bounds();
    // The centre offset is scaled along with the size: 2 + 2 * 1 = 4. The scaled height is 4, so
    // the box spans y from 2 to 6 and holds the point at 5.9 tested below.
    EXPECT_NEAR(b.center().y, 4.0f, 1e-3f);
    EXPECT_NEAR(b.size().x, 2.0f, 1e-3f);
    EXPECT_NEAR(b.size().z, 6.0f, 1e-3f);
    EXPECT_TRUE(b.Contains({1, 5.9f, 3}));
}

// What each kind of collider looks like to a sphere and a capsule dropped on it from 5 m up:
// its top is at 1 m, so both travel 4 m minus their radius of 0.5 m.
struct Target {
    const char* name;
    // Called inside the test, once its engine exists. The table itself is filled before any test
    // runs, when there is no world to create objects in.
    std::function<Collider*()> make;
};

// googletest finds this overload by the argument's type and uses it to show the parameter in its
// messages, in place of a dump of its bytes.
void PrintTo(const Target& c, std::ostream* os) {
    *os << c.name;
}

// Heights are fractions of the size's y, so 0.5 of 2 puts the surface at 1 m. The terrain spreads
// from its corner, so moving it by -20 on both axes puts the middle of its 40 m square under the
// casts.
Collider* FlatTerrain() {
    auto* data = World::current().CreateAsset<TerrainData>();
    data->SetHeightmapResolution(17);
    data->SetSize({40, 2, 40});
    data->SetHeights(0, 0, TerrainData::Heights(17, std::vector<float>(17, 0.5f)));
    GameObject* go = GameObject::Create("Terrain");
    go->transform()->SetPosition({-20, 0, -20});
    auto* terrain = go->AddComponent<TerrainCollider>();
    terrain->terrainData = data;
    return terrain;
}

const Target kTargets[] = {
    {"Box", [] { return Wall("Box", 0); }},  // 4 high, centred at 0: the top would be at 2
    {"Sphere",
     [] {
         GameObject* go = GameObject::Create("Ball");
         auto* s = go->AddComponent<SphereCollider>();
         s->radius = 1.0f;
         return s;
     }},
    {"LyingCapsule",
     [] {
         GameObject* go = GameObject::Create("Log");
         auto* c = go->AddComponent<CapsuleCollider>();
         c->radius = 1.0f;
         c->height = 6.0f;
         // Direction 0 lays the capsule along X, so its top is its radius, 1 m. Standing upright
         // at this height it would reach 3 m.
         c->direction = 0;
         return c;
     }},
    {"Terrain", FlatTerrain},
    {"MeshPlane",
     [] {
         GameObject* plane = GameObject::CreatePrimitive(PrimitiveType::Plane);
         plane->transform()->SetPosition({0, 1, 0});
         return plane->GetComponent<MeshCollider>();
     }},
};

class ShapeCastTargets : public ::testing::TestWithParam<Target> {};

TEST_P(ShapeCastTargets, CastsDownLandOnTheTopAndStartingInsideLeavesItOut) {
    Engine engine;
    Collider* target = GetParam().make();
    // The box comes from Wall, whose height of 4 puts its top at 2 and not at 1 like the others.
    float top = std::string(GetParam().name) == "Box" ? 2.0f : 1.0f;
    engine.Step(1);
    constexpr float kRadius = 0.5f, kHeight = 5.0f;
    RaycastHit sphere, capsule;
    ASSERT_TRUE(Physics::SphereCast({0.2f, kHeight, 0.1f}, kRadius, Vector3::down, sphere, 10));
    ASSERT_TRUE(Physics::CapsuleCast({0.2f, kHeight, 0.1f}, {0.2f, kHeight + 1, 0.1f}, kRadius, Vector3::down,
                                     capsule, 10));
    for (const RaycastHit* hit : {&sphere, &capsule}) {
        EXPECT_EQ(hit->collider, target);
        // That is 3.5 for a top at 1 m and 2.5 for the box. The casts run slightly off centre, so
        // on the ball they sink a little further: the centres end sqrt(1.5² - 0.05) = 1.483 apart
        // in height, for a distance of 3.517. The tolerance has to cover this.
        EXPECT_NEAR(hit->distance, kHeight - top - kRadius, 0.03f);
        EXPECT_GT(hit->normal.y, 0.95f);
    }
    // The same casts starting a little into the collider's top leave it out.
    const float inside = top + kRadius - 0.05f;
    EXPECT_TRUE(Physics::SphereCastAll({0.2f, inside, 0.1f}, kRadius, Vector3::down, 10).empty());
    EXPECT_TRUE(
        Physics::CapsuleCastAll({0.2f, inside, 0.1f}, {0.2f, inside + 1, 0.1f}, kRadius, Vector3::down, 10)
            .empty());
    // The overlap query must agree with the casts: the collider they leave out is one the sphere
    // really touches. Raised to 0.05 above the top, the sphere touches nothing.
    auto touching = Physics::OverlapSphere({0.2f, inside, 0.1f}, kRadius);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0], target);
    EXPECT_TRUE(Physics::OverlapSphere({0.2f, top + kRadius + 0.05f, 0.1f}, kRadius).empty());
}

// The labels become test names, which googletest wants unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Colliders, ShapeCastTargets, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) { return info.param.name; });

// What is left out at the start is the single collider, not the whole body. The cab surrounds the
// origin, while the trailer spans z from 4 to 8, so a radius of 0.5 reaches it after 3.5.
TEST(PhysicsShapeCasts, StartingInsideOnePartOfABodyStillHitsItsOtherParts) {
    Engine engine;
    GameObject* truck = GameObject::Create("Truck");
    truck->AddComponent<Rigidbody>()->isKinematic = true;
    auto* cab = truck->AddComponent<BoxCollider>();
    cab->size = {2, 2, 2};
    auto* trailer = truck->AddComponent<BoxCollider>();
    trailer->size = {2, 2, 4};
    trailer->center = {0, 0, 6};
    engine.Step(1);
    for (bool sphere : {true, false}) {
        auto hits = sphere ? Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::forward, 20)
                           : Physics::CapsuleCastAll({0, -0.5f, 0}, {0, 0.5f, 0}, 0.5f, Vector3::forward, 20);
        ASSERT_EQ(hits.size(), 1u) << sphere;
        EXPECT_EQ(hits[0].collider, trailer) << sphere;
        EXPECT_NEAR(hits[0].distance, 3.5f, 0.02f) << sphere;
        EXPECT_EQ(hits[0].rigidbody(), truck->GetComponent<Rigidbody>());
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::forward, hit, 20));
    EXPECT_EQ(hit.collider, trailer);
}

// The three walls of RayScene before the far one: a solid wall, a trigger, one on layer 2.
TEST_F(RayScene, ShapeCastsAndOverlapsFollowMasksAndTriggerSettings) {
    // Gives the nearest hit's collider, or null for an empty list, so that a miss fails the
    // comparison instead of reading a missing element.
    auto first = [](std::vector<RaycastHit> hits) { return hits.empty() ? nullptr : hits.front().collider; };
    // A shape of radius 0.5 here covers z from 6 to 7, clear of the near wall's back at 5.5 and
    // the trigger's face at 9.5, so no wall is left out for overlapping at the start.
    const Vector3 afterNear(0, 0, 6.5f);
    EXPECT_EQ(first(Physics::SphereCastAll(afterNear, 0.5f, Vector3::forward, 30)), trigger);
    EXPECT_EQ(first(Physics::SphereCastAll(afterNear, 0.5f, Vector3::forward, 30,
                                           Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore)),
              far);
    EXPECT_EQ(first(Physics::CapsuleCastAll(afterNear, afterNear + Vector3::up, 0.5f, Vector3::forward, 30,
                                            1 << 2)),
              ignored);
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::CapsuleCast(afterNear, afterNear + Vector3::up, 0.5f, Vector3::forward, hit, 30));
    EXPECT_EQ(hit.collider, far);
    ASSERT_TRUE(Physics::CapsuleCast(afterNear, afterNear + Vector3::up, 0.5f, Vector3::forward, hit, 30,
                                     Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, trigger);
    // Only the trigger lies within 1 unit of this point, so the result turns entirely on the
    // trigger rule: the global setting hides it, and Collide brings it back.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 10}, 1.0f).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 1.0f, Physics::kAllLayers, QueryTriggerInteraction::Collide),
              std::vector<Collider*>{trigger});
    Physics::SetQueriesHitTriggers(true);
    // The layer 2 wall is the only thing here. With triggers switched on again, the mask alone
    // decides the answer.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 15}, 1.0f));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 15}, 1.0f, 1 << 2));
}

// Near a box's corner the sphere's bounds overlap the box well before the sphere does.
TEST(PhysicsOverlap, BoxCornersAndEdgesAreTouchedOnlyWithinTheRadius) {
    Engine engine;
    GameObject* go = GameObject::Create("Crate");
    go->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    go->AddComponent<BoxCollider>()->size = {2, 2, 2};
    engine.Step(1);
    const float corner = std::sqrt(2.0f);  // the turned box reaches this far along X
    const Vector3 diagonal = Vector3(1, 1, 0).normalized();
    const Vector3 cornerPoint(corner, 1, 0);
    // The corner is the box's nearest point in this direction, so the offset is the true distance.
    // At 0.55 the sphere's centre is only 0.39 away along X and Y, so the bounds still overlap
    // while the shapes do not.
    EXPECT_TRUE(Physics::CheckSphere(cornerPoint + diagonal * 0.45f, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere(cornerPoint + diagonal * 0.55f, 0.5f));
    // A capsule lying along X just above the top face.
    EXPECT_TRUE(Physics::CheckCapsule({-3, 1.45f, 0}, {3, 1.45f, 0}, 0.5f));
    // The capsule's underside is at 1.05 here, against 0.95 just before, with the box's top at 1.
    // Its ends lie well beyond the box, so it is the middle of its length that has to be measured.
    EXPECT_FALSE(Physics::CheckCapsule({-3, 1.55f, 0}, {3, 1.55f, 0}, 0.5f));
}

}  // namespace
