#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/ObjectSlot.h"

// Untyped part of every Ref: all Ref<T> share this layout, so reflection can
// read and write them without knowing T.
class RefBase {
  public:
    RefBase() = default;
    RefBase(const RefBase& other) : slot_(ObjectSlot::Acquire(other.slot_)) {}
    RefBase(RefBase&& other) noexcept : slot_(other.slot_) { other.slot_ = nullptr; }
    RefBase& operator=(const RefBase& other) {
        if (slot_ != other.slot_) {
            ObjectSlot* old = slot_;
            slot_ = ObjectSlot::Acquire(other.slot_);
            ObjectSlot::Release(old);
        }
        return *this;
    }
    RefBase& operator=(RefBase&& other) noexcept {
        if (this != &other) {
            ObjectSlot::Release(slot_);
            slot_ = other.slot_;
            other.slot_ = nullptr;
        }
        return *this;
    }
    ~RefBase() { ObjectSlot::Release(slot_); }

    Object* object() const { return slot_ ? slot_->object : nullptr; }
    void Reset() {
        ObjectSlot::Release(slot_);
        slot_ = nullptr;
    }
    // Points this Ref at `obj` (nullptr clears it).
    void SetObject(Object* obj);

  protected:
    explicit RefBase(ObjectSlot* slot) : slot_(ObjectSlot::Acquire(slot)) {}
    ObjectSlot* slot_ = nullptr;
};

// A weak handle to an engine object: reads as null once the object is destroyed.
template <class T>
class Ref : public RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr) { SetObject(AsObject(ptr)); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        SetObject(AsObject(static_cast<T*>(other.get())));
    }

    T* get() const {
        Object* o = object();
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    // A Ref of another type to the same object when it is one, else null.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

  private:
    static Object* AsObject(T* ptr) { return ptr; }
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return a.object() == b.object();
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
    return a.object() == nullptr;
}
template <class T>
bool operator==(const Ref<T>& a, const T* b) {
    return a.get() == b;
}

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& r) const { return std::hash<const void*>()(r.object()); }
};
