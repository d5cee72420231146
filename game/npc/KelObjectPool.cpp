/*
 * Keeps rings of ready-made objects, so that play reuses copies instead of creating them. Start
 * fills the pools, and fetches and give-backs both find theirs through PoolAt, which rejects a bad
 * index or an empty pool. The nextActive of a pool marks its place in the ring and moves only on
 * fetches, so objects come round in a fixed order whether or not they were given back.
 */
#include "game/npc/KelObjectPool.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/services/Debug.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"

REGISTER_COMPONENT(KelObjectPool, Behaviour) {
    FIELDS(FPSWalkerCapsule, myTransform, objRegistry);
}

namespace {
// A fetch steps over at most this many destroyed slots in a row.
constexpr int kCandidates = 3;
}  // namespace

void KelObjectPool::Awake() {
    instance = this;
}

// Clears the shared pointer only if it still names this pool, so a pool that has since taken over
// stays reachable.
void KelObjectPool::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void KelObjectPool::Start() {
    // Must come before the filling, which needs the capsule to switch off collisions with the
    // player.
    FindPlayerCapsule();
    myTransform = transform();
    for (MultiDimensionalPool& pool : objRegistry) Fill(pool);
}

// Without a player or a walker the capsule is left unset, and Fill then skips the collision step.
void KelObjectPool::FindPlayerCapsule() {
    GameObject* player = CameraControl::MainCameraPlayer();
    FPSRigidBodyWalker* walker = player ? player->GetComponent<FPSRigidBodyWalker>() : nullptr;
    if (walker) FPSWalkerCapsule = walker->capsule.get();
}

// A pool without a template stays empty, and PoolAt reports it when it is used.
void KelObjectPool::Fill(MultiDimensionalPool& pool) {
    if (!pool.template_) return;
    for (int i = 0; i < pool.poolSize; ++i) {
        GameObject* copy =
            Object::Instantiate(pool.template_.get(), transform()->position(), transform()->rotation());
        if (pool.ignorePlayerCollision && FPSWalkerCapsule)
            if (Collider* collider = copy->GetComponent<Collider>())
                Physics::IgnoreCollision(collider, FPSWalkerCapsule.get(), true);
        copy->SetActive(false);
        pool.pooledObjs.push_back(copy);
        copy->transform()->SetParent(transform(), true);
    }
}

// Returns null for an index out of range and for an empty pool. The operation is only wording for
// the message.
MultiDimensionalPool* KelObjectPool::PoolAt(int objRegIndex, const char* operation) {
    const bool inRange = objRegIndex >= 0 && objRegIndex < static_cast<int>(objRegistry.size());
    if (inRange && !objRegistry[objRegIndex].pooledObjs.empty()) return &objRegistry[objRegIndex];
    // The insert fails for an index already reported. Fetches and give-backs share this set, so a
    // failed fetch also silences a later failed give-back for the same index.
    if (!warned_.insert(objRegIndex).second) return nullptr;
    const std::string where = "KelObjectPool on \"" + gameObject()->name() + "\": " + operation + " pool " +
                              std::to_string(objRegIndex) + ": ";
    if (!inRange)
        Debug::LogWarning(where + "no such pool (the scene has " + std::to_string(objRegistry.size()) +
                          "); nothing is handed out");
    else
        Debug::LogError(where + "the pool holds no objects (no template, size 0, or not filled yet)");
    return nullptr;
}

// Wraps at the end: with three objects the position runs 0, 1, 2, 0. A position past the end also
// returns to 0.
void KelObjectPool::Advance(MultiDimensionalPool& pool) {
    const int last = static_cast<int>(pool.pooledObjs.size()) - 1;
    pool.nextActive = pool.nextActive >= last ? 0 : pool.nextActive + 1;
}

GameObject* KelObjectPool::SpawnPooledObj(int objRegIndex, const Vector3& spawnPosition,
                                          const Quaternion& spawnRotation) {
    MultiDimensionalPool* pool = PoolAt(objRegIndex, "fetch from");
    if (!pool) return nullptr;
    // The position is a stored value, so it is checked against the current size before it is used
    // as an index.
    if (pool->nextActive < 0 || pool->nextActive >= static_cast<int>(pool->pooledObjs.size()))
        pool->nextActive = 0;
    GameObject* obj = pool->pooledObjs[pool->nextActive].get();
    // Looks at the current slot and at most two more. If all are gone, the position stays on the
    // last one tried, and the next fetch begins there.
    for (int candidate = 1; !obj && candidate < kCandidates; ++candidate) {
        Advance(*pool);
        obj = pool->pooledObjs[pool->nextActive].get();
    }
    if (!obj) return nullptr;
    // Enable handlers run before the object is moved.
    obj->SetActive(true);
    obj->transform()->SetPosition(spawnPosition);
    obj->transform()->SetRotation(spawnRotation);
    // Moves on past the object just handed out, so it comes up again only after the rest of the
    // ring.
    Advance(*pool);
    return obj;
}

// Returns obj whatever happens, so the result does not tell whether it was taken back.
GameObject* KelObjectPool::RecyclePooledObj(int objRegIndex, GameObject* obj) {
    MultiDimensionalPool* pool = PoolAt(objRegIndex, "give back to");
    if (!pool || !obj) return obj;
    const auto held = std::find_if(pool->pooledObjs.begin(), pool->pooledObjs.end(),
                                   [obj](const Ref<GameObject>& o) { return o.get() == obj; });
    // An object from another pool or from the scene must not be hidden and moved under this one,
    // so it is reported and left alone.
    if (held == pool->pooledObjs.end()) {
        Debug::LogError("KelObjectPool: \"" + obj->name() + "\" is not an object of pool " +
                        std::to_string(objRegIndex) + "; it is left as it is");
        return obj;
    }
    obj->transform()->SetParent(transform(), true);
    obj->SetActive(false);
    return obj;
}
