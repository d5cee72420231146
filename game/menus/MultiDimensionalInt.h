#pragma once

#include <vector>

#include "engine/core/Ref.h"

class GameObject;

// One wave's spawn settings, by spawner index.
struct MultiDimensionalInt {
    std::vector<int> NpcCounts;
    std::vector<int> NpcLoads;
    std::vector<float> NpcDelay;
    std::vector<Ref<::GameObject>> NpcTypes;
};
