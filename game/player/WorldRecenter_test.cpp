/*
 * Checks the recentring with one engine step per case: objects are placed at known points, the
 * engine steps, and their world positions are compared. The distances lie close to either side of
 * the default threshold of 700.
 */
#include "game/player/WorldRecenter.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

class RecenterTest : public ::testing::Test {
  protected:
    GameObject* At(const char* name, const Vector3& p, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(p);
        return go;
    }
    WorldRecenter* Carrier(const Vector3& p) {
        carrier = At("Player", p);
        return carrier->AddComponent<WorldRecenter>();
    }
    Engine engine;
    GameObject* carrier = nullptr;
};

TEST_F(RecenterTest, BeyondTheThresholdEveryRootMovesBack) {
    WorldRecenter* recenter = Carrier(Vector3(500, 30, 500));  // |(500, 0, 500)| is about 707
    GameObject* house = At("House", Vector3(520, 2, 480));
    GameObject* door = At("Door", Vector3(521, 2, 480));
    // The door keeps its world position when it becomes a child. If it were shifted on its own as
    // well as with the house, it would end at (-479, 2, -520) instead of (21, 2, -20).
    door->transform()->SetParent(house->transform(), true);
    GameObject* sky = At("Sky dome", Vector3(500, 0, 500), 14);
    engine.Step(1);
    EXPECT_EQ(carrier->transform()->position(), Vector3(0, 30, 0));
    EXPECT_EQ(house->transform()->position(), Vector3(20, 2, -20));
    EXPECT_EQ(door->transform()->position(), Vector3(21, 2, -20));
    EXPECT_EQ(sky->transform()->position(), Vector3(500, 0, 500));
    EXPECT_FALSE(recenter->objects.empty());
}

TEST_F(RecenterTest, WithinTheThresholdNothingMoves) {
    Carrier(Vector3(490, 300, 490));  // height does not count: |(490, 0, 490)| is about 693
    GameObject* house = At("House", Vector3(520, 2, 480));
    engine.Step(1);
    EXPECT_EQ(house->transform()->position(), Vector3(520, 2, 480));
}

TEST_F(RecenterTest, APausedGameDoesNotShift) {
    // 800 is beyond the threshold, so only the zero time scale holds the shift back; the second
    // step, at normal scale, proves it.
    Carrier(Vector3(800, 0, 0));
    Time::SetTimeScale(0.0f);
    engine.Step(1);
    EXPECT_EQ(carrier->transform()->position(), Vector3(800, 0, 0));
    Time::SetTimeScale(1.0f);
    engine.Step(1);
    EXPECT_EQ(carrier->transform()->position(), Vector3(0, 0, 0));
}

}  // namespace
