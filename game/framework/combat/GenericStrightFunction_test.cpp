/*
 * Checks the segment walk: to its end, on a line without length, on to a new target, and in a
 * loop. Most cases set the ends first and then advance the length. The looping case sets
 * totalLength by hand, because nothing there measures it.
 */
#include "game/framework/combat/GenericStrightFunction.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(StraightLine, WalksFromAToBByItsOwnLength) {
    GenericStrightFunction line;
    line.setAB(Vector3(0, 0, 0), Vector3(10, 0, 0));
    line.GetActualPoint();  // learns the line's length
    EXPECT_FLOAT_EQ(line.totalLength, 10.0f);
    line.UpdateUntilEnd(2.5f);
    // 2.5 of 10 is a quarter of the way, so the middle is not yet passed.
    ExpectNear(line.GetActualPoint(), Vector3(2.5f, 0, 0));
    EXPECT_FALSE(line.MiddleStatePassed());
    line.UpdateUntilEnd(100.0f);
    EXPECT_TRUE(line.EndState());
    ExpectNear(line.GetActualPoint(), Vector3(10, 0, 0));
    line.Restart();
    EXPECT_FALSE(line.EndState());
    ExpectNear(line.GetActualPoint(), Vector3::zero);
}

TEST(StraightLine, AZeroLengthLineStaysAtItsStart) {
    GenericStrightFunction line;
    line.setAB(Vector3(1, 2, 3), Vector3(1, 2, 3));
    // Walks 5, yet equal ends give back pointA before any division.
    line.UpdateUntilEnd(5.0f);
    ExpectNear(line.GetActualPoint(), Vector3(1, 2, 3));
}

TEST(StraightLine, ANewTargetStartsFromWhereItIsNow) {
    GenericStrightFunction line;
    line.setAB(Vector3::zero, Vector3(0, 0, 4));
    EXPECT_FLOAT_EQ(line.GetPointPorLength(50.0f).z, 2.0f);  // half of the default hundred
    line.SetTarget(Vector3(0, 10, 2));
    // The new start is the last computed point, not the old pointA.
    EXPECT_EQ(line.pointA, Vector3(0, 0, 2));
    EXPECT_EQ(line.pointB, Vector3(0, 10, 2));
}

TEST(StraightLine, TheLoopingWalkWrapsOneShortOfTheEnd) {
    GenericStrightFunction line;
    line.totalLength = 10.0f;
    line.Update(8.5f);
    EXPECT_FLOAT_EQ(line.actualLength, 8.5f);
    // 8.5 plus 0.6 is 9.1, past the limit of 9.
    line.Update(0.6f);
    EXPECT_FLOAT_EQ(line.actualLength, 0.0f);
}

}  // namespace
