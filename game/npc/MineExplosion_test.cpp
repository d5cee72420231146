/*
 * Plays mines against the player rig: the radius read from the sensor, detonation by stepping in,
 * a chain between neighbours, and cover behind a wall. Each test calls Build, places its mines and
 * runs a frame so that Start has filled in the radius before anything goes off.
 */
#include "game/npc/MineExplosion.h"

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/PlayerRigTesting.h"

namespace {

constexpr int kMineLayer = 0;
constexpr int kWallLayer = 9;

class MineTest : public PlayerRig {
  protected:
    // A mine on the ground at `at`, sensing within 1 m; its blast reaches 1.5 m.
    MineExplosion* Mine(const Vector3& at) {
        GameObject* go = GameObject::CreatePrimitive(PrimitiveType::Cube);
        go->SetName("Mine");
        go->SetLayer(kMineLayer);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(Vector3(0.3f, 0.1f, 0.3f));
        go->AddComponent<AudioSource>()->playOnAwake = false;
        MineExplosion* mine = go->AddComponent<MineExplosion>();
        // Every layer except 2. The mine's own layer 0 has to be included, since the sight ray
        // must hit the mine.
        mine->blastMask = LayerMask(~(1 << 2));
        mine->beepFx = Clip("beep");
        mine->explosionFX = Clip("boom");
        GameObject* sense = GameObject::Create("Mine Sensor");
        // The sensor has to be a child of the mine, because it finds the body to set off through
        // its parent.
        sense->transform()->SetParent(go->transform(), false);
        auto* sphere = sense->AddComponent<SphereCollider>();
        sphere->radius = 1.0f;
        sphere->isTrigger = true;
        sense->AddComponent<MineExplosion>()->isRadiusCollider = true;
        return mine;
    }
    void Walk(const Vector3& to) {
        body->SetPosition(to);
        player->transform()->SetPosition(to);
    }
};

TEST_F(MineTest, TakesItsRadiusFromItsSensor) {
    Build();
    MineExplosion* mine = Mine(Vector3(10, 0.05f, 0));
    Frames(1);
    EXPECT_FLOAT_EQ(mine->radius, 1.0f);
}

TEST_F(MineTest, SteppingInBeepsAndBlowsUpADelayLater) {
    Build();
    hub->hitPoints = 100.0f;
    hub->maximumHitPoints = 100.0f;
    MineExplosion* mine = Mine(Vector3(10, 0.05f, 0));
    Frames(1);
    Walk(Vector3(10.5f, 1.0f, 0));
    // Long enough for the sensor to notice the player, yet shorter than the 0.2 s delay, so the
    // blast has not sounded.
    Frames(2);
    EXPECT_TRUE(mine->triggered);
    EXPECT_FALSE(mine->audioPlayed);
    Seconds(0.3f);
    EXPECT_TRUE(mine->audioPlayed);
    EXPECT_FALSE(mine->GetComponent<MeshRenderer>()->enabled());
    EXPECT_LT(hub->hitPoints, 100.0f);
    Seconds(3.0f);
    EXPECT_NE(GameObject::Find("Mine"), nullptr) << "a mine set off by an intruder stays, hidden";
}

TEST_F(MineTest, AShotMineSetsOffItsNeighbourAndIsRemoved) {
    Build();
    MineExplosion* shot = Mine(Vector3(10, 0.05f, 0));
    // One metre away, inside the 1.5 m reach. The first mine deals its damage 0.2 s after being
    // shot, so 0.3 s is enough to set this one off.
    MineExplosion* next = Mine(Vector3(11, 0.05f, 0));
    Frames(1);
    shot->ApplyDamage(1.0f);
    EXPECT_FALSE(shot->GetComponentsInChildren<SphereCollider>(true)[0]->enabled());
    Seconds(0.3f);
    EXPECT_TRUE(next->detonated);
    Seconds(3.0f);
    // Both mines carry this name, so finding none means that the neighbour has gone as well.
    EXPECT_EQ(GameObject::Find("Mine"), nullptr) << "shot mines go once their blast has sounded";
}

TEST_F(MineTest, AWallBetweenShieldsThePlayer) {
    Build();
    hub->hitPoints = 100.0f;
    MineExplosion* mine = Mine(Vector3(1.2f, 0.05f, 0));
    GameObject* wall = Box("Wall", Vector3(0.6f, 1, 0), Vector3(0.1f, 2, 2));
    // Layer 9 is in the blast mask, so the sight ray can be stopped by the wall, which stands
    // halfway between the origin and the mine.
    wall->SetLayer(kWallLayer);
    Frames(1);
    mine->ApplyDamage(1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(hub->hitPoints, 100.0f);
}

TEST_F(MineTest, InTheOpenThePlayerTakesTheFullBlast) {
    Build();
    hub->hitPoints = 100.0f;
    hub->maximumHitPoints = 100.0f;
    MineExplosion* mine = Mine(Vector3(1.2f, 0.05f, 0));
    // The default of 200, halved, would use up all 100 points; 60 leaves 100 - 30 = 70 to measure.
    mine->explosionDamage = 60.0f;
    Frames(1);
    mine->ApplyDamage(1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(hub->hitPoints, 70.0f) << "60 at the player's entry, halved on foot";
}

}  // namespace
