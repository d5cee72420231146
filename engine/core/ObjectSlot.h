#pragma once

#include <cstdint>

class Object;

// The shared cell between an object and every Ref to it. The object clears
// `object` when it is destroyed; the cell lives until the last Ref lets go.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t refs = 0;

    static ObjectSlot* Acquire(ObjectSlot* slot) {
        if (slot) ++slot->refs;
        return slot;
    }
    static void Release(ObjectSlot* slot) {
        if (slot && --slot->refs == 0) delete slot;
    }
};
