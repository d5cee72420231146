#include "engine/physics/CastShape.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BulletConvert.h"

namespace {

constexpr int kCasts = 300;

Vector3 RandomVector(float reach) {
    return {Random::Range(-reach, reach), Random::Range(-reach, reach), Random::Range(-reach, reach)};
}

// A kind of part with a random instance of it, and how closely our sweep and Bullet's agree on it.
struct PartKind {
    const char* name;
    std::unique_ptr<btConvexShape> (*make)();
    float agreement;  // metres along the path
};

void PrintTo(const PartKind& c, std::ostream* os) {
    *os << c.name;
}

const PartKind kParts[] = {
    // Bullet rounds box edges by the margin box colliders have: a rounded corner lies up to
    // 0.03 m inside the sharp one, further along a slanted path.
    {"Box",
     [] {
         auto box = std::make_unique<btBoxShape>(
             btVector3(Random::Range(0.3f, 3.0f), Random::Range(0.3f, 3.0f), Random::Range(0.3f, 3.0f)));
         box->setMargin(0.04f);
         return std::unique_ptr<btConvexShape>(std::move(box));
     },
     0.06f},
    // Bullet's sweep stops within about a millimetre of touching.
    {"Sphere",
     [] {
         return std::unique_ptr<btConvexShape>(std::make_unique<btSphereShape>(Random::Range(0.2f, 2.0f)));
     },
     0.005f},
    {"Capsule",
     [] {
         return std::unique_ptr<btConvexShape>(
             std::make_unique<btCapsuleShapeZ>(Random::Range(0.2f, 1.5f), Random::Range(0.1f, 3.0f)));
     },
     0.005f},
};

class CastShapeSweep : public ::testing::TestWithParam<PartKind> {};

// Casts aimed at a turned part from a few metres away hit where Bullet's own sweep hits, and
// casts aimed away from it miss in both.
TEST_P(CastShapeSweep, AgreesWithBulletsSweep) {
    Random::InitState(41);
    int hits = 0;
    for (int n = 0; n < kCasts; ++n) {
        std::unique_ptr<btConvexShape> part = GetParam().make();
        btTransform partPose(ToBt(Quaternion::Euler(RandomVector(180))), ToBt(RandomVector(2)));
        Vector3 start = FromBt(partPose.getOrigin()) + RandomVector(1).normalized() * 7.0f;
        Vector3 aim = FromBt(partPose.getOrigin()) + RandomVector(0.5f);
        bool away = n % 4 == 0;
        Vector3 travel = (away ? start - aim : aim - start).normalized() * 10.0f;
        float radius = Random::Range(0.1f, 0.8f);
        CastShape shape = n % 2 ? CastShape::Sphere(start, radius)
                                : CastShape::Capsule(start, start + RandomVector(1), radius);
        if (*shape.Touches(*part, partPose)) continue;  // a long capsule may reach a big part at once

        btCollisionObject target;
        target.setCollisionShape(part.get());
        target.setWorldTransform(partPose);
        btTransform to(shape.pose().getRotation(), shape.pose().getOrigin() + ToBt(travel));
        btCollisionWorld::ClosestConvexResultCallback oracle(shape.pose().getOrigin(), to.getOrigin());
        btCollisionWorld::objectQuerySingle(&shape.bulletShape(), shape.pose(), to, &target, part.get(),
                                            partPose, oracle, 0);
        CastShape::Contact contact;
        CastShape::Sweep result = shape.SweepPart(*part, partPose, ToBt(travel), 1, contact);
        ASSERT_NE(result, CastShape::Sweep::Undecided) << n;
        ASSERT_EQ(result == CastShape::Sweep::Hit, oracle.hasHit()) << n << (away ? " away" : " towards");
        if (!oracle.hasHit()) continue;
        ++hits;
        EXPECT_NEAR(contact.fraction * 10.0f, oracle.m_closestHitFraction * 10.0f, GetParam().agreement) << n;
        EXPECT_NEAR((contact.point - oracle.m_hitPointWorld).length(), 0.0f, 0.1f) << n;
        EXPECT_GT(contact.normal.dot(oracle.m_hitNormalWorld), 0.9f) << n;
    }
    EXPECT_GT(hits, kCasts / 2);
}

INSTANTIATE_TEST_SUITE_P(Parts, CastShapeSweep, ::testing::ValuesIn(kParts),
                         [](const ::testing::TestParamInfo<PartKind>& info) { return info.param.name; });

// A path that only skims past a box: the touch is found when it happens and missed when it does not.
TEST(CastShape, BoxSweepFindsGrazingTouches) {
    btBoxShape box(btVector3(1, 1, 1));
    const btTransform atOrigin = btTransform::getIdentity();
    for (float offset : {1.49f, 1.51f}) {
        CastShape shape = CastShape::Sphere({-5, offset, 0}, 0.5f);
        CastShape::Contact contact;
        CastShape::Sweep result = shape.SweepPart(box, atOrigin, {10, 0, 0}, 1, contact);
        if (offset < 1.5f) {
            ASSERT_EQ(result, CastShape::Sweep::Hit);
            // Touching the top edge where the sphere reaches down to it: x = -sqrt(0.5^2 - 0.49^2) - 1.
            EXPECT_NEAR(-5 + contact.fraction * 10, -1 - std::sqrt(0.25f - 0.49f * 0.49f), 1e-3f);
        } else {
            EXPECT_EQ(result, CastShape::Sweep::Miss);
        }
    }
}

}  // namespace
