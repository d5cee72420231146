#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class GameObject;

// Which mouse button (or a touch, which counts as the left one) drives a pointer.
enum class PointerButton { Left, Right, Middle };

// What the canvas tells a component about one pointer: positions are screen
// pixels with the origin at the bottom left, like Input::mousePosition().
struct PointerEventData {
    static constexpr int kMousePointerId = -1;  // touches use their finger id (0, 1, ...)

    int pointerId = kMousePointerId;
    Vector2 position;
    Vector2 delta;          // movement since the previous frame
    Vector2 pressPosition;  // where the press started
    PointerButton button = PointerButton::Left;
    int clickCount = 0;
    float clickTime = 0.0f;  // unscaled time of the last click
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> pointerEnter;  // topmost element under the pointer
    Ref<GameObject> pointerPress;  // object that took the press
    Ref<GameObject> pointerDrag;   // object that takes the drag
    Ref<GameObject> rawPointerPress;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};
