/*
 * Delivers pointer events to the components whose class overrides the matching hook. Overrides
 * decides this by comparing one vtable slot of the component with the same slot of a plain
 * component, without calling anything. Handles applies that test to a game object, FindHandler
 * climbs the parents with it, and Send makes the calls. The slot arithmetic depends on the C++
 * ABI, so SlotOf can decline, and then every component counts as a taker.
 */
#include "engine/ui/PointerHooks.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace {

using HookFn = void (Component::*)(const PointerEventData&);

HookFn HookMember(PointerHook hook) {
    switch (hook) {
        case PointerHook::Down:
            return &Component::OnPointerDown;
        case PointerHook::Up:
            return &Component::OnPointerUp;
        case PointerHook::Click:
            return &Component::OnPointerClick;
        case PointerHook::Enter:
            return &Component::OnPointerEnter;
        case PointerHook::Exit:
            return &Component::OnPointerExit;
        case PointerHook::BeginDrag:
            return &Component::OnBeginDrag;
        case PointerHook::Drag:
            return &Component::OnDrag;
        case PointerHook::EndDrag:
            return &Component::OnEndDrag;
    }
    return &Component::OnPointerDown;
}

// A component that overrides nothing: its vtable holds the base hooks.
struct PlainComponent final : Component {};

// Built on first use and shared afterwards; only its vtable is ever read.
const PlainComponent& Plain() {
    static const PlainComponent plain;
    return plain;
}

// Under the Itanium C++ ABI a pointer to a virtual member holds 1 + the byte
// offset of its vtable slot; comparing that slot between an object and a plain
// component tells whether the object's class overrides the hook.
bool SlotOf(HookFn fn, size_t& slot) {
    // Mirrors the two words of an Itanium member pointer; the assertion below stops the build
    // where the size differs.
    struct Rep {
        uintptr_t ptr;
        ptrdiff_t adj;
    } rep;
    static_assert(sizeof(Rep) == sizeof(HookFn));
    std::memcpy(&rep, &fn, sizeof rep);
    // An even value is not a tagged vtable offset, so there is no slot to compare.
    if ((rep.ptr & 1u) == 0) return false;
    // With 8-byte pointers a value of 17 means offset 16, which is slot 2.
    slot = (rep.ptr - 1) / sizeof(void*);
    return true;
}

// Reads the first word of the object, where this ABI keeps the vtable pointer of a polymorphic
// class.
void* const* VTableOf(const Component* c) {
    void* const* vt;
    std::memcpy(&vt, static_cast<const void*>(c), sizeof vt);
    return vt;
}

}  // namespace

bool PointerHooks::Overrides(const Component* c, PointerHook hook) {
    if (!c) return false;
    size_t slot = 0;
    if (!SlotOf(HookMember(hook), slot)) return true;  // unknown ABI: treat every component as a taker
    return VTableOf(c)[slot] != VTableOf(&Plain())[slot];
}

bool PointerHooks::Handles(const GameObject* go, PointerHook hook) {
    if (!go || !go->activeInHierarchy()) return false;
    for (Component* c : go->components())
        if (c->isActiveAndEnabled() && Overrides(c, hook)) return true;
    return false;
}

GameObject* PointerHooks::FindHandler(GameObject* go, PointerHook hook) {
    // Starts at the object itself, so a child that handles the hook wins over its parents. A null
    // object skips the loop.
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (Handles(t->gameObject(), hook)) return t->gameObject();
    return nullptr;
}

void PointerHooks::Send(GameObject* go, PointerHook hook, const PointerEventData& data) {
    if (!go) return;
    // The takers are collected before any hook runs, since a hook may add or remove components and
    // upset a loop over the live list. The state is checked again before each call because an
    // earlier hook may have disabled or destroyed a later taker.
    std::vector<Ref<Component>> takers;
    for (Component* c : go->components())
        if (c->isActiveAndEnabled() && Overrides(c, hook)) takers.emplace_back(c);
    HookFn fn = HookMember(hook);
    for (auto& c : takers)
        if (c && c->isActiveAndEnabled()) (c.get()->*fn)(data);
}

GameObject* PointerHooks::SendUpwards(GameObject* go, PointerHook hook, const PointerEventData& data) {
    GameObject* handler = FindHandler(go, hook);
    if (handler) Send(handler, hook, data);
    return handler;
}
