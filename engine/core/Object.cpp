/*
 * Ties an object to the slot its Refs share, and passes the static lifetime calls on to the
 * current World. The object holds one count on its slot from construction, so the slot outlives it
 * while Refs remain, and they then read null.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace {
int g_nextInstanceId = 1;
}

void RefBase::SetObject(Object* obj) {
    ObjectSlot* next = obj ? obj->slot() : nullptr;
    if (next == slot_) return;
    ObjectSlot::Release(slot_);
    slot_ = ObjectSlot::Acquire(next);
}

Object::Object() : slot_(new ObjectSlot{this, 1}), instanceId_(g_nextInstanceId++) {}

Object::~Object() {
    // Cleared before the release, because the release deletes the slot when no Ref holds it.
    slot_->object = nullptr;
    ObjectSlot::Release(slot_);
}

void Object::Destroy(Object* obj, float delay) {
    World::current().Destroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    World::current().DestroyImmediate(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    World::current().DontDestroyOnLoad(obj);
}

GameObject* Object::Instantiate(const GameObject* original) {
    return World::current().Instantiate(original, nullptr, false, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return World::current().Instantiate(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    return World::current().Instantiate(original, parent, true, &position, &rotation);
}
