/*
 * Checks box and plane geometry against hand-worked numbers. The box tests start from a shared
 * fixture that is rebuilt for each test, so a test may grow its box without affecting the next.
 * The plane tests build their own planes and also pin down what the out-parameter holds when a
 * raycast reports no hit.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "engine/math/Plane.h"

namespace {

class BoundsTest : public testing::Test {
  protected:
    // A 2x2x2 box centred at (0, 0, 5).
    Bounds box_{Vector3(0, 0, 5), Vector3(2, 2, 2)};
};

TEST_F(BoundsTest, RayIntersection) {
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float distance;
    };
    // The box spans -1..1 in x and y and 4..6 in z. The diagonal ray reaches x = -1 at z = 4.5
    // after moving 2 along both axes, so 2.8284 is a length in world units, not a multiple of (1,
    // 0, 1).
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, true, 4.0f},         // straight on
        {{0, 0, 10}, {0, 0, -1}, true, 4.0f},       // from behind
        {{0, 0, 0}, {0, 0, -1}, false, 0.0f},       // pointing away
        {{0, 0, 5}, {1, 0, 0}, true, 0.0f},         // starting inside
        {{3, 0, 0}, {0, 0, 1}, false, 0.0f},        // parallel, outside the slab
        {{1, 0, 0}, {0, 0, 1}, true, 4.0f},         // grazing a face
        {{-3, 0, 2.5f}, {1, 0, 1}, true, 2.8284f},  // diagonal, enters through the x face
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin.x << "," << c.origin.y << "," << c.origin.z);
        // Starts at a value no case expects, so the 0 for a ray starting inside must really be
        // written by the call.
        float distance = -1.0f;
        EXPECT_EQ(box_.IntersectRay(Ray(c.origin, c.direction), distance), c.hit);
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-3f);
        }
    }
}

TEST_F(BoundsTest, EncapsulateAndExpand) {
    box_.Encapsulate(Vector3(3, 0, 5));
    EXPECT_EQ(box_.min(), Vector3(-1, -1, 4));
    EXPECT_EQ(box_.max(), Vector3(3, 1, 6));
    // This box spans -4.5..-3.5 in y and lies within the current bounds on x and z, so just min.y
    // moves.
    box_.Encapsulate(Bounds(Vector3(0, -4, 5), Vector3(1, 1, 1)));
    EXPECT_EQ(box_.min(), Vector3(-1, -4.5f, 4));
    // Growing the size by 2 moves each face out by 1.
    box_.Expand(2.0f);
    EXPECT_EQ(box_.min(), Vector3(-2, -5.5f, 3));
}

TEST_F(BoundsTest, ContainmentIsInclusiveAndClosestPointClamps) {
    EXPECT_TRUE(box_.Contains(Vector3(1, 1, 6)));
    EXPECT_FALSE(box_.Contains(Vector3(1.01f, 0, 5)));
    EXPECT_EQ(box_.ClosestPoint(Vector3(5, 0, 5)), Vector3(1, 0, 5));
    EXPECT_EQ(box_.ClosestPoint(Vector3(0, 0.5f, 5)), Vector3(0, 0.5f, 5));
    // The point is 3 past the x face and 4 past the y face.
    EXPECT_FLOAT_EQ(box_.SqrDistance(Vector3(4, 5, 5)), 9.0f + 16.0f);
    EXPECT_TRUE(box_.Intersects(Bounds(Vector3(2, 0, 5), Vector3(2, 2, 2))));  // touching faces
    EXPECT_FALSE(box_.Intersects(Bounds(Vector3(2.1f, 0, 5), Vector3(2, 2, 2))));
}

TEST(Plane, RaycastAndSides) {
    Plane ground(Vector3::up, Vector3(0, 2, 0));
    float enter = 0.0f;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::down), enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);
    // The plane is behind this ray: no hit, but enter is negative. A parallel ray gives exactly 0,
    // so callers can tell the two misses apart.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::up), enter));
    EXPECT_LT(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::right), enter));
    EXPECT_EQ(enter, 0.0f);

    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(5, -1, 5)), -3.0f);
    EXPECT_TRUE(ground.GetSide(Vector3(0, 3, 0)));
    EXPECT_FALSE(ground.SameSide(Vector3(0, 3, 0), Vector3(0, 1, 0)));
    EXPECT_EQ(ground.ClosestPointOnPlane(Vector3(4, 9, 4)), Vector3(4, 2, 4));
    ground.Flip();
    EXPECT_FALSE(ground.GetSide(Vector3(0, 3, 0)));
}

TEST(Plane, ThreePointsFollowWinding) {
    // Clockwise seen from above in our left-handed frame gives an upward normal.
    Plane p(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_EQ(p.normal(), Vector3::up);
    // Points on the plane satisfy dot(normal, p) + distance = 0, so a plane at y = 1 facing up
    // stores -1.
    EXPECT_FLOAT_EQ(p.distance(), -1.0f);
}

}  // namespace
