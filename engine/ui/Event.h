#pragma once

#include "engine/math/Vector2.h"
#include "engine/services/KeyCode.h"

enum class EventType {
    MouseDown,
    MouseUp,
    MouseMove,
    MouseDrag,
    KeyDown,
    KeyUp,
    ScrollWheel,
    Repaint,
    Layout,
    Used,
    Ignore
};

// The input event the OnGUI pass is handling. The pass runs once per pointer
// event of the frame (MouseDown, MouseUp, MouseDrag) and once more to draw
// (Repaint); controls react to the events and draw only on Repaint.
// Positions are pixels from the top left of the screen.
class Event {
  public:
    EventType type = EventType::Repaint;
    Vector2 mousePosition;
    Vector2 delta;
    int button = 0;
    int clickCount = 0;
    KeyCode keyCode = KeyCode::None;

    // Marks the event as handled: later controls see `Used`.
    void Use() { type = EventType::Used; }
    bool isMouse() const {
        return type == EventType::MouseDown || type == EventType::MouseUp || type == EventType::MouseDrag ||
               type == EventType::MouseMove;
    }

    // The event of the running pass (a Repaint outside one).
    static Event* current();
    static void SetCurrent(const Event& e);
};
