/*
 * Runs the object pool inside a real engine and watches which copy comes out, where it stands and
 * where nextActive ends up after fetches, give-backs, destroyed slots and bad arguments.
 * PoolFixture builds the scene, and PoolProbe, carried by the template crate, records positions as
 * copies are switched on. Each test has to call MakePool before Fetch or Copy, because both go
 * through the pool pointer it sets.
 */
#include "game/npc/KelObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/services/LogCapture.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"

// Remembers where its object stood each time it was switched on.
class PoolProbe : public Behaviour {
  public:
    // Oldest first, so back() is the position seen at the latest activation.
    std::vector<Vector3> enabledAt;
    void OnEnable() override { enabledAt.push_back(transform()->position()); }
};

REGISTER_COMPONENT(PoolProbe, Behaviour) {}

namespace {

// Differs from every spawn point used below, so a position alone tells whether a copy still waits
// at the pool or has been placed.
const Vector3 kPoolPlace(0, -100, 0);

class PoolFixture : public ::testing::Test {
  protected:
    // A pool object below the world whose pool 0 copies a crate `size` times.
    KelObjectPool* MakePool(int size, bool ignorePlayer = false) {
        GameObject* crate = GameObject::Create("Crate");
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<PoolProbe>();
        crate->SetActive(false);
        GameObject* go = GameObject::Create("Object pool");
        go->transform()->SetPosition(kPoolPlace);
        pool = go->AddComponent<KelObjectPool>();
        pool->objRegistry.resize(2);  // pool 1 has no template
        pool->objRegistry[0].template_ = crate;
        pool->objRegistry[0].poolSize = size;
        pool->objRegistry[0].ignorePlayerCollision = ignorePlayer;
        // Asks for four copies without a template, so the size alone must not create anything.
        pool->objRegistry[1].poolSize = 4;
        // The registry has to be complete before this step, in which the pool builds its copies
        // from it.
        engine.Step(1);
        return pool;
    }

    // Looks at the slot directly and so, unlike Fetch, leaves nextActive alone.
    GameObject* Copy(int i) const { return pool->objRegistry[0].pooledObjs[i].get(); }
    GameObject* Fetch(const Vector3& at = Vector3(1, 2, 3)) {
        return pool->SpawnPooledObj(0, at, Quaternion::Euler(0, 90, 0));
    }

    // GoogleTest builds a new fixture for each test, so no pool state carries over from one to the
    // next.
    Engine engine;
    KelObjectPool* pool = nullptr;
};

TEST_F(PoolFixture, CopiesWaitInactiveUnderThePool) {
    MakePool(3);
    EXPECT_EQ(KelObjectPool::instance.get(), pool);
    ASSERT_EQ(pool->objRegistry[0].pooledObjs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Copy(i)->activeSelf());
        EXPECT_EQ(Copy(i)->transform()->parent(), pool->transform());
        EXPECT_EQ(Copy(i)->transform()->position(), kPoolPlace);
    }
    EXPECT_TRUE(pool->objRegistry[1].pooledObjs.empty()) << "a pool without a template stays empty";
}

TEST_F(PoolFixture, HandsOutInRingOrderAndWrapsToTheOldest) {
    MakePool(3);
    std::vector<GameObject*> handed;
    // Spawns at x = 0, 1, 2 and 3 from three copies: the fourth fetch comes round to copy 0, which
    // ends at x = 3, while nextActive goes 1, 2, 0, 1.
    for (int i = 0; i < 4; ++i) handed.push_back(Fetch(Vector3(static_cast<float>(i), 0, 0)));
    EXPECT_EQ(handed, (std::vector<GameObject*>{Copy(0), Copy(1), Copy(2), Copy(0)}));
    // The oldest is taken from its user, activated again (it was still active) and moved.
    EXPECT_TRUE(Copy(0)->activeSelf());
    EXPECT_EQ(Copy(0)->transform()->position(), Vector3(3, 0, 0));
    EXPECT_EQ(pool->objRegistry[0].nextActive, 1);
}

TEST_F(PoolFixture, EnableHandlersRunBeforeTheObjectIsMoved) {
    MakePool(2);
    GameObject* obj = Fetch(Vector3(5, 5, 5));
    auto* probe = obj->GetComponent<PoolProbe>();
    ASSERT_FALSE(probe->enabledAt.empty());
    // The handler saw the pool's place although the object ends at (5, 5, 5), so an OnEnable
    // handler must not rely on the spawn position.
    EXPECT_EQ(probe->enabledAt.back(), kPoolPlace);
    EXPECT_EQ(obj->transform()->position(), Vector3(5, 5, 5));
    EXPECT_NEAR(obj->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(PoolFixture, AGiveBackDeactivatesUnderThePoolWithoutMovingTheRing) {
    MakePool(3);
    GameObject* first = Fetch();
    // Takes the copy out of the pool's hierarchy, so the parent check below proves that giving it
    // back attaches it again.
    first->transform()->SetParent(nullptr, true);
    EXPECT_EQ(pool->RecyclePooledObj(0, first), first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    EXPECT_EQ(pool->objRegistry[0].nextActive, 1);
    EXPECT_EQ(Fetch(), Copy(1)) << "a returned object is not the next one handed out";
}

TEST_F(PoolFixture, ADestroyedSlotIsSkipped) {
    MakePool(3);
    Fetch();  // nextActive 1
    Object::Destroy(Copy(1));
    engine.Step(1);
    EXPECT_EQ(Fetch(), Copy(2));
    // Slot 1 is passed over, copy 2 goes out, and the index wraps from 2 to 0 in a ring of three.
    EXPECT_EQ(pool->objRegistry[0].nextActive, 0);
}

TEST_F(PoolFixture, ThreeDestroyedSlotsInARowGiveNothing) {
    MakePool(4);
    for (int i = 0; i < 3; ++i) Object::Destroy(Copy(i));
    engine.Step(1);
    // The search gives up after three holes, so null does not mean that the pool is exhausted:
    // copy 3 is still there.
    EXPECT_EQ(Fetch(), nullptr);
    EXPECT_EQ(pool->objRegistry[0].nextActive, 2);
    EXPECT_EQ(Fetch(), Copy(3)) << "the next fetch starts at the third hole and finds the survivor";
}

TEST_F(PoolFixture, BadIndicesAndStrangersAreReportedAndChangeNothing) {
    MakePool(2);
    LogCapture capture;
    EXPECT_EQ(pool->SpawnPooledObj(7, Vector3::zero, Quaternion::identity), nullptr);
    EXPECT_EQ(pool->SpawnPooledObj(-1, Vector3::zero, Quaternion::identity), nullptr);
    EXPECT_TRUE(capture.Contains("no such pool"));
    EXPECT_EQ(pool->SpawnPooledObj(1, Vector3::zero, Quaternion::identity), nullptr);
    EXPECT_TRUE(capture.Contains("holds no objects"));
    // Taken after indices 7, -1 and 1 have each been tried, so the repeated 7 below must add
    // nothing to it.
    const std::size_t reported = capture.messages().size();
    pool->SpawnPooledObj(7, Vector3::zero, Quaternion::identity);
    EXPECT_EQ(capture.messages().size(), reported) << "one message per pool index";

    GameObject* stranger = GameObject::Create("Stranger");
    // A refused object is returned just like an accepted one, so the return value does not tell a
    // caller whether the give-back worked.
    EXPECT_EQ(pool->RecyclePooledObj(0, stranger), stranger);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform()->parent(), nullptr);
    EXPECT_TRUE(capture.Contains("not an object of pool 0"));
    EXPECT_EQ(pool->objRegistry[0].nextActive, 0);
}

TEST_F(PoolFixture, CopiesCanBeKeptFromThePlayersCapsule) {
    // The player is set up before MakePool, so its capsule already exists when the copies are made
    // and fetched.
    GameObject* player = GameObject::Create("FPS Player");
    auto* capsule = player->AddComponent<CapsuleCollider>();
    auto* walker = player->AddComponent<FPSRigidBodyWalker>();
    walker->SetEnabled(false);
    walker->capsule = capsule;
    MakePool(2, true);
    for (int i = 0; i < 2; ++i) {
        GameObject* obj = Fetch();
        // Ignoring works per pair of colliders, so each copy has to be checked against the
        // capsule.
        EXPECT_TRUE(Physics::GetIgnoreCollision(obj->GetComponent<Collider>(), capsule)) << i;
    }
}

}  // namespace
