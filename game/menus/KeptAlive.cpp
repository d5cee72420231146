/*
 * Gives an empty slot to the caller, destroys a caller that finds another object there, and still
 * returns true when the holder calls again.
 */
#include "game/menus/KeptAlive.h"

#include "engine/core/GameObject.h"

bool KeepFirstAlive(Ref<::GameObject>& slot, ::GameObject* self) {
    if (!self) return false;
    if (slot && slot.get() != self) {
        Object::Destroy(self);
        return false;
    }
    slot = self;
    Object::DontDestroyOnLoad(self);
    return true;
}
