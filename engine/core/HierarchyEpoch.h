#pragma once

#include <cstdint>

// Counts the changes that can alter what a look-up up or down the object hierarchy finds: a component
// joining or leaving an object, an object's activity in the hierarchy, a new parent. A cached look-up
// stays good while the count stays the same.
uint64_t HierarchyEpoch();
void AdvanceHierarchyEpoch();
