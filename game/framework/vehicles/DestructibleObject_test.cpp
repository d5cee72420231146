/*
 * Checks how DestructibleObject dents, takes damage, drops off, restores and splits a group, in a
 * small physics world. The CarParts fixture builds a ground and a car for each test, and Part
 * hangs a mesh piece on that car. Tests step the engine before acting, so that Start has set the
 * range and added the collider and body. Most then call Hit, OnMeshForce or OnCollisionEnter
 * directly for exact numbers, while the last one drives the car into a wall and checks bounds
 * only.
 */
#include "game/framework/vehicles/DestructibleObject.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "game/framework/vehicles/CarTestScene.h"

namespace {

// A mesh of single vertices along +X at the given distances from the origin.
Mesh* LineMesh(const std::vector<float>& xs) {
    Mesh* mesh = World::current().CreateAsset<Mesh>();
    std::vector<Vector3> vertices;
    for (float x : xs) vertices.push_back({x, 0, 0});
    mesh->SetVertices(vertices);
    return mesh;
}

class CarParts : public ::testing::Test {
  protected:
    // A part with its own mesh under the car.
    DestructibleObject* Part(const std::string& name, Mesh* mesh, bool detachable = false) {
        GameObject* part = GameObject::Create(name);
        part->transform()->SetParent(car->transform(), false);
        part->transform()->SetLocalPosition({0, 0.5f, 2.0f});
        part->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* destructible = part->AddComponent<DestructibleObject>();
        destructible->autodetachablePart = detachable;
        return destructible;
    }

    // The engine is declared first because members are built in order, and the ground and car are
    // created in its world.
    Engine engine{EngineOptions{true, 50.0f}};
    GameObject* ground = cartest::BuildGround();
    CarController* car = cartest::BuildCar();
};

TEST_F(CarParts, ADentMovesOnlyTheVerticesInsideItsRangeByLessTowardsTheEdge) {
    const std::vector<float> xs = {0.0f, 0.1f, 0.3f, 0.45f, 0.55f, 1.0f};
    Mesh* shared = LineMesh(xs);
    DestructibleObject* part = Part("Bumper", shared);
    engine.Step(1);
    const Vector3 partPosition = part->transform()->position();
    // Dent from the part.s origin: vertices move away from it, along +X.
    const Vector3 origin = partPosition;
    part->OnMeshForce(origin, 1.0f);
    const std::vector<Vector3>& dented = part->GetComponent<MeshFilter>()->mesh()->vertices();
    const float range = part->demolutionRange;
    for (size_t i = 0; i < xs.size(); ++i) {
        const float d = xs[i];
        // With a range of 0.5 and a depth of 1, the vertex at 0.1 moves 1 - 0.01 / 0.25 = 0.96,
        // the one at 0.3 moves 0.64 and the one at 0.45 moves 0.19; those at 0.55 and 1.0 stay
        // put.
        const float expectedMove =
            d * d < range * range ? part->maxMoveDelta * (1.0f - d * d / (range * range)) : 0.0f;
        // The vertex at the contact point has no direction to move in.
        const float moved = dented[i].x - xs[i];
        if (d == 0.0f) continue;
        EXPECT_NEAR(moved, expectedMove, 1e-4f) << "vertex at " << d;
        EXPECT_NEAR(dented[i].y, 0.0f, 1e-5f);
    }
    EXPECT_FLOAT_EQ(shared->vertices()[1].x, 0.1f) << "the dent goes to the part's own copy";
}

TEST_F(CarParts, TheForceScalesTheDentAndIsClamped) {
    DestructibleObject* soft = Part("Soft", LineMesh({0.2f}));
    DestructibleObject* hard = Part("Hard", LineMesh({0.2f}));
    engine.Step(1);
    const Vector3 origin = soft->transform()->position();
    // The fourth component is the force, so this also covers the Vector4 overload; the expected
    // move is 0.5 * 0.84 = 0.42.
    soft->OnMeshForce(Vector4(origin.x, origin.y, origin.z, 0.5f));
    hard->OnMeshForce(origin, 5.0f);  // counts as 1
    // 0.2 from the contact inside a range of 0.5: the dent keeps 1 - 0.04 / 0.25 of its depth.
    EXPECT_NEAR(soft->GetComponent<MeshFilter>()->mesh()->vertices()[0].x - 0.2f, 0.5f * 0.84f, 1e-4f);
    EXPECT_NEAR(hard->GetComponent<MeshFilter>()->mesh()->vertices()[0].x - 0.2f, 0.84f, 1e-4f);
}

struct HitCase {
    const char* name;
    float multiplier;
    float power;
    int hits;
    float expectedDamage;
    bool destroyed;
};

// Test names and failure messages show the case by its name.
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

// CarParts already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PartHits : public CarParts, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PartHits, DamageCountsFromTenAndStopsAtAHundred) {
    const HitCase& c = GetParam();
    DestructibleObject* part = Part("Door", LineMesh({0.0f}));
    engine.Step(1);
    for (int i = 0; i < c.hits; ++i) part->Hit(c.multiplier, c.power, "test");
    EXPECT_FLOAT_EQ(part->GetDamageLevel(), c.expectedDamage);
    EXPECT_EQ(part->destroyed, c.destroyed);
}

// Nine is under the threshold of 10, so five such hits add nothing. A fragility of 2 lifts a hit
// of 5 to 10, which counts. Three hits of 70 run to 70, then 140 capped to 100, and the third
// leaves it there.
INSTANTIATE_TEST_SUITE_P(Table, PartHits,
                         ::testing::Values(HitCase{"NineIsIgnored", 1, 9, 5, 0, false},
                                           HitCase{"TenCounts", 1, 10, 1, 10, false},
                                           HitCase{"NineHitsOfTen", 1, 10, 9, 90, false},
                                           HitCase{"TenHitsOfTen", 1, 10, 10, 100, true},
                                           HitCase{"FragilityRaisesAHit", 2, 5, 1, 10, false},
                                           HitCase{"OverflowStopsAtAHundred", 1, 70, 3, 100, true}),
                         [](const ::testing::TestParamInfo<HitCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique within the table.
                             return std::string(info.param.name);
                         });

TEST_F(CarParts, AnIntactPartIsHeldInPlaceAndADetachablePartDropsOffAtFullDamage) {
    DestructibleObject* part = Part("Hood", LineMesh({0.0f}), true);
    engine.Step(1);
    auto* body = part->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr) << "a part gets a body of its own";
    EXPECT_NE(part->GetComponent<BoxCollider>(), nullptr);
    // Twenty steps give the part's body time to drift away if Update did not put it back.
    engine.Step(20);
    EXPECT_EQ(part->transform()->parent(), car->transform());
    EXPECT_NEAR(part->transform()->localPosition().z, 2.0f, 1e-4f) << "held at its pose";

    // One hit of 100 reaches full damage, so the part detaches inside this call and its parent is
    // gone before the next step.
    part->Hit(1, 100, "test");
    EXPECT_EQ(part->transform()->parent(), nullptr);
    // The kick adds 10 upward; the bound of 9 leaves room for downward speed the body already had.
    EXPECT_GT(body->velocity().y, 9.0f);
    engine.Step(10);
    EXPECT_GT(part->transform()->position().y, 2.5f) << "no longer held at its pose once loose";
    EXPECT_FALSE(car->GetDestroyed()) << "a loose part does not wreck the car";
}

TEST_F(CarParts, RestoringADroppedPartParentsItToTheCarRoot) {
    // This extra level makes the part's first parent differ from the car root, so the check at the
    // end shows that Restore uses the root and not the old parent.
    GameObject* holder = GameObject::Create("Front");
    holder->transform()->SetParent(car->transform(), false);
    DestructibleObject* part = Part("Hood", LineMesh({0.0f}), true);
    part->transform()->SetParent(holder->transform(), false);
    engine.Step(1);
    part->Hit(1, 100, "test");
    car->RestoreCar();  // the car restores its main body only
    part->Restore();
    EXPECT_EQ(part->transform()->parent(), car->transform());
    EXPECT_FALSE(part->destroyed);
    EXPECT_FLOAT_EQ(part->GetDamageLevel(), 0.0f);
}

TEST_F(CarParts, TheMainBodyWrecksTheCarAtFullDamageAndTheCarRestoresIt) {
    // The name matters, because Start collects the main body's meshes below a transform named
    // Body. The car object itself has no mesh, which leads Start to that branch.
    GameObject* bodyRoot = GameObject::Create("Body");
    bodyRoot->transform()->SetParent(car->transform(), false);
    GameObject* shell = GameObject::Create("Shell");
    shell->transform()->SetParent(bodyRoot->transform(), false);
    shell->AddComponent<MeshFilter>()->SetSharedMesh(LineMesh({0.0f, 1.0f}));
    auto* main = car->gameObject()->AddComponent<DestructibleObject>();
    main->mainCarBody = true;
    engine.Step(1);
    ASSERT_EQ(main->meshFilterList.size(), 1u);
    EXPECT_EQ(main->carControllerParent.get(), car);

    car->ForceHit(60);
    EXPECT_FLOAT_EQ(car->GetDamageLevel(), 60.0f);
    car->ForceHit(60);
    EXPECT_TRUE(car->GetDestroyed());
    car->RestoreCar();
    EXPECT_FALSE(car->GetDestroyed());
    EXPECT_FLOAT_EQ(car->GetDamageLevel(), 0.0f);
}

TEST_F(CarParts, AGroupHandsItsSettingsToEachMeshChildAndRemovesItself) {
    GameObject* group = GameObject::Create("Doors");
    group->transform()->SetParent(car->transform(), false);
    for (const char* name : {"DoorLeft", "DoorRight"}) {
        GameObject* door = GameObject::Create(name);
        door->transform()->SetParent(group->transform(), false);
        door->AddComponent<MeshFilter>()->SetSharedMesh(LineMesh({0.0f}));
    }
    GameObject::Create("Handle")->transform()->SetParent(group->transform(), false);  // no mesh
    // The group has no mesh of its own and is not a main body, so Start splits it into parts.
    auto* groupPart = group->AddComponent<DestructibleObject>();
    groupPart->autodetachablePart = true;
    groupPart->fragilityMultiplier = 3.0f;
    engine.Step(2);
    EXPECT_EQ(group->GetComponent<DestructibleObject>(), nullptr);
    for (int i = 0; i < 2; ++i) {
        auto* door = group->transform()->GetChild(i)->gameObject()->GetComponent<DestructibleObject>();
        ASSERT_NE(door, nullptr);
        EXPECT_TRUE(door->autodetachablePart);
        EXPECT_FLOAT_EQ(door->fragilityMultiplier, 3.0f);
    }
    EXPECT_EQ(group->transform()->GetChild(2)->gameObject()->GetComponent<DestructibleObject>(), nullptr);
}

TEST_F(CarParts, ContactWithAPartOfTheSameCarNeitherDentsNorDamages) {
    DestructibleObject* part = Part("Bumper", LineMesh({0.1f}));
    engine.Step(1);
    Collision own;
    own.collider = car->GetComponent<BoxCollider>();
    own.relativeVelocity = {0, 0, -30};
    // The contact lies 0.1 ahead of the part, so the direction back to its centre is (0, 0, -1),
    // equal to the normal, and the full speed of 30 counts.
    own.contacts.push_back(ContactPoint{part->transform()->position() + Vector3(0, 0, 0.1f), {0, 0, -1}});
    part->OnCollisionEnter(own);
    EXPECT_FLOAT_EQ(part->GetDamageLevel(), 0.0f);
    EXPECT_FLOAT_EQ(part->GetComponent<MeshFilter>()->mesh()->vertices()[0].x, 0.1f);

    // Only the collider changes from the contact above, so the different result comes from the
    // check for the part's own car.
    Collision wall = own;
    wall.collider = ground->GetComponent<BoxCollider>();
    part->OnCollisionEnter(wall);
    EXPECT_FLOAT_EQ(part->GetDamageLevel(), 30.0f);
}

TEST_F(CarParts, ACrashIntoAWallDentsTheBodyAndDamagesIt) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1, 20});
    wall->AddComponent<BoxCollider>()->size = {20, 2, 1};
    GameObject* bodyRoot = GameObject::Create("Body");
    bodyRoot->transform()->SetParent(car->transform(), false);
    GameObject* shell = GameObject::Create("Shell");
    shell->transform()->SetParent(bodyRoot->transform(), false);
    // Vertices along the nose of the 4 m long body.
    std::vector<Vector3> nose;
    for (int i = -4; i <= 4; ++i) nose.push_back({0.2f * static_cast<float>(i), 0.0f, 2.0f});
    Mesh* mesh = World::current().CreateAsset<Mesh>();
    mesh->SetVertices(nose);
    shell->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* main = car->gameObject()->AddComponent<DestructibleObject>();
    main->mainCarBody = true;
    // Set before the first step, since Start squares the range once, here to 4.
    main->demolutionRange = 2.0f;
    engine.Step(20);
    // The wall's near face is at z 19.5 and the nose is 2 ahead of the car's centre, which leaves
    // about 17.5 to cover.
    car->Rigidbody->SetVelocity({0, 0, 15});
    engine.Step(100);
    // Hits under 10 are dropped, so a single counted hit is enough to meet this bound.
    EXPECT_GE(main->GetDamageLevel(), 10.0f);

    const std::vector<Vector3>& dented = shell->GetComponent<MeshFilter>()->mesh()->vertices();
    float largestMove = 0.0f;
    for (size_t i = 0; i < nose.size(); ++i)
        largestMove = std::fmax(largestMove, (dented[i] - nose[i]).magnitude());
    EXPECT_GT(largestMove, 0.05f);
    // One dent moves a vertex by at most maxMoveDelta, as the force and the falloff are both at
    // most 1.
    EXPECT_LE(largestMove, main->maxMoveDelta);
}

}  // namespace
