#pragma once

#include <vector>

#include "engine/core/Ref.h"

class GameObject;

// One pool of the object pool: the template and its copies.
class MultiDimensionalPool {
  public:
    Ref<GameObject> template_;
    int poolSize = 0;
    int nextActive = 0;
    bool ignorePlayerCollision = false;
    std::vector<Ref<GameObject>> pooledObjs;
};
