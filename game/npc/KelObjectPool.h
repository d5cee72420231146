#pragma once

#include <set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/npc/MultiDimensionalPool.h"

class GameObject;
class Transform;

// The scene's object pool; the position in objRegistry is the pool index. Every copy is made when the
// scene starts and kept inactive under the pool object; a fetch hands out the next copy of the ring,
// activated and placed, even one still in use; a give-back deactivates it under the pool again.
// Fixed indices: 0 the positional sound players, 16 the player's grenades, 19 to 30 the characters.
class KelObjectPool : public Behaviour {
  public:
    static inline Ref<KelObjectPool> instance;
    Ref<Collider> FPSWalkerCapsule;
    Ref<Transform> myTransform;
    std::vector<MultiDimensionalPool> objRegistry;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The next object of pool objRegIndex, activated and then placed; nullptr when the pool is
    // missing or empty, or when three slots in a row were destroyed.
    GameObject* SpawnPooledObj(int objRegIndex, const Vector3& spawnPosition,
                               const Quaternion& spawnRotation);
    // Takes obj back under the pool object, inactive; the ring position does not change.
    GameObject* RecyclePooledObj(int objRegIndex, GameObject* obj);

  private:
    void FindPlayerCapsule();
    void Fill(MultiDimensionalPool& pool);
    MultiDimensionalPool* PoolAt(int objRegIndex, const char* operation);
    static void Advance(MultiDimensionalPool& pool);

    std::set<int> warned_;  // one message per pool index, however often it fails
};
