#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInput.h"

class GameObject;

// Turns pointer samples into pointer events on canvas elements: the topmost
// raycast target under a pointer receives down, up and click (release over the
// object that took the press), enter and exit, and begin-drag, drag and
// end-drag once the pointer has moved `dragThreshold` pixels while pressed.
// Each event goes to the nearest object, from the hit one up its parents,
// that has a component overriding that hook.
class EventSystem {
  public:
    using Raycaster = std::function<GameObject*(const Vector2& screenPoint)>;

    float dragThreshold = 10.0f;
    float multiClickTime = 0.3f;

    // `now` is unscaled time, so the interface works while the game is paused.
    void Process(const std::vector<PointerSample>& samples, const Raycaster& raycast, float now);
    // Ends every press and drag without clicks (the canvas is covered, or a scene unloads).
    void CancelAll();
    // The state of a pointer seen this frame, or null.
    const PointerEventData* Pointer(int id) const;
    // True when any pointer is over a raycast target (the game may ignore that press).
    bool IsPointerOverGameObject(int id = PointerEventData::kMousePointerId) const;

  private:
    struct State {
        PointerEventData data;
        bool down = false;
        Ref<GameObject> lastClick;
    };
    void Hover(State& s, GameObject* hit);
    void Press(State& s, GameObject* hit, float now);
    void Move(State& s);
    void Release(State& s, GameObject* hit, float now);

    std::map<int, State> pointers_;
};
