#pragma once

#include "engine/ui/PointerEventData.h"

class Component;
class GameObject;

enum class PointerHook { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag };

// Finds which components take which pointer events and delivers them. Every
// component has the hooks as empty virtuals, so "handles" means "overrides".
class PointerHooks {
  public:
    static bool Overrides(const Component* c, PointerHook hook);
    // True when an active, enabled component of `go` overrides the hook.
    static bool Handles(const GameObject* go, PointerHook hook);
    // The nearest object from `go` up its parents that handles the hook.
    static GameObject* FindHandler(GameObject* go, PointerHook hook);
    // Calls the hook on every handling component of `go`.
    static void Send(GameObject* go, PointerHook hook, const PointerEventData& data);
    // FindHandler + Send; returns the object that took it.
    static GameObject* SendUpwards(GameObject* go, PointerHook hook, const PointerEventData& data);
};
