#include "engine/physics/TriangleSweep.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CastShape.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TerrainCollider.h"

namespace {

constexpr int kCasts = 400;
// Metres along the path: Bullet's sweep stops within about a millimetre of touching.
constexpr float kAgreement = 0.005f;

// A 40 x 40 m terrain of random bumps up to 3 m high, and a plane mesh tilted over part of it.
struct BumpyGround {
    BumpyGround() {
        Random::InitState(5);
        auto* data = World::current().CreateAsset<TerrainData>();
        data->SetHeightmapResolution(17);
        data->SetSize({40, 3, 40});
        TerrainData::Heights heights(17, std::vector<float>(17));
        for (auto& row : heights)
            for (float& h : row) h = Random::Range(0.0f, 1.0f);
        data->SetHeights(0, 0, heights);
        GameObject* go = GameObject::Create("Terrain");
        go->transform()->SetPosition({-20, 0, -20});
        terrain = go->AddComponent<TerrainCollider>();
        terrain->terrainData = data;
        GameObject* plane = GameObject::CreatePrimitive(PrimitiveType::Plane);
        plane->transform()->SetPosition({5, 4, 5});
        plane->transform()->SetRotation(Quaternion::Euler(25, 30, 10));
        mesh = plane->GetComponent<MeshCollider>();
        engine.Step(1);
        PhysicsWorld::current()->PrepareQueries();  // the Bullet objects are read directly below
    }
    Engine engine;
    TerrainCollider* terrain = nullptr;
    MeshCollider* mesh = nullptr;
};

// The sweep must find what Bullet's own sweep over every triangle finds.
TEST(TriangleSweep, FindsTheSameNearestHitAsBulletsFullSweep) {
    BumpyGround ground;
    // Each target with the square its casts start over: all of the terrain, the middle of the plane.
    const struct {
        const Collider* collider;
        float lo, hi;
    } targets[] = {{ground.terrain, -15.0f, 15.0f}, {ground.mesh, 2.0f, 8.0f}};
    for (const auto& target : targets) {
        const Collider* c = target.collider;
        int hits = 0;
        const btCollisionObject* object = c->bulletObject();
        ASSERT_NE(object, nullptr);
        for (int n = 0; n < kCasts; ++n) {
            Vector3 start(Random::Range(target.lo, target.hi), Random::Range(7.0f, 9.0f),
                          Random::Range(target.lo, target.hi));
            Vector3 travel(Random::Range(-3.0f, 3.0f), Random::Range(-12.0f, -8.0f),
                           Random::Range(-3.0f, 3.0f));
            float radius = Random::Range(0.1f, 1.0f);
            CastShape shape = n % 2 ? CastShape::Sphere(start, radius)
                                    : CastShape::Capsule(start, start + Vector3(0.3f, 1, 0), radius);
            btTransform to(shape.pose().getRotation(), shape.pose().getOrigin() + ToBt(travel));
            btCollisionWorld::ClosestConvexResultCallback oracle(shape.pose().getOrigin(), to.getOrigin());
            btCollisionWorld::objectQuerySingle(
                &shape.bulletShape(), shape.pose(), to, const_cast<btCollisionObject*>(object),
                object->getCollisionShape(), object->getWorldTransform(), oracle, 0);
            TriangleSweep sweep(shape, to, object->getWorldTransform(),
                                object->getCollisionShape()->getMargin(), 1);
            sweep.Run(*static_cast<const btConcaveShape*>(object->getCollisionShape()));
            ASSERT_EQ(sweep.hit, oracle.hasHit()) << c->gameObject()->name() << " cast " << n;
            if (!sweep.hit) continue;
            ++hits;
            EXPECT_NEAR(sweep.m_hitFraction * travel.magnitude(),
                        oracle.m_closestHitFraction * travel.magnitude(), kAgreement)
                << n;
            // Where two triangles are met at once either normal is right; both face the cast.
            EXPECT_LT(sweep.normal.dot(ToBt(travel)), 0) << n;
        }
        EXPECT_GT(hits, kCasts / 2) << c->gameObject()->name();  // the casts really meet it
    }
}

}  // namespace
