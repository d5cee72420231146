/*
 * Compares two successive pointer samples, derives at most one mouse event from them, and runs the
 * OnGUI hooks for that event and then for Repaint. Drawing settings are reset before each
 * component, while control ids and the hot control carry on from one component to the next through
 * the shared GUIState. The painter is set only around the Repaint calls, so GUIState::repainting()
 * stays false during input.
 */
#include "engine/ui/GUIPass.h"

#include "engine/core/World.h"
#include "engine/ui/GUIState.h"
#include "engine/ui/UIPainter.h"

namespace {

void CallOnGUI() {
    World::current().ForEachWithHook(Hook::OnGUI, [](Component* c) {
        // Each component starts from the untouched state, as its own pass would.
        GUIState& s = GUIState::Get();
        s.color = s.backgroundColor = s.contentColor = Color::white;
        s.enabled = true;
        s.matrix = GUIAffine();
        // Groups or layout entries that a component left open would otherwise shift the next
        // component's controls.
        s.groups.clear();
        s.layout.clear();
        s.skin.Reset();
        c->OnGUI();
    });
}

}  // namespace

UIPainter* GUIPass::painter() {
    return GUIState::Get().painter;
}

void GUIPass::BeginEvent() {
    GUIState& s = GUIState::Get();
    // Numbering restarts for each event, so a control is recognised between press and release only
    // if OnGUI makes its calls in the same order. 0 stays free to mean that no control is hot.
    s.nextControlId = 1;
    s.changed = false;
}

void GUIPass::Run(UIPainter& painter, const PointerSample& previous, const PointerSample& current,
                  float screenHeight) {
    GUIState& s = GUIState::Get();
    s.screenHeight = screenHeight;
    Vector2 mouse(current.position.x, screenHeight - current.position.y);
    // Pointer samples have y up and GUI space has y down, hence the swapped y operands: a move
    // from y 600 to 590 gives +10.
    Vector2 moved(current.position.x - previous.position.x, previous.position.y - current.position.y);
    std::vector<Event> events;
    auto make = [&](EventType type) {
        Event e;
        e.type = type;
        e.mousePosition = mouse;
        e.delta = moved;
        // A release takes its button from the previous sample, the last one in which it was held.
        e.button = static_cast<int>(current.down ? current.button : previous.button);
        e.clickCount = 1;
        return e;
    };
    if (current.down && !previous.down)
        events.push_back(make(EventType::MouseDown));
    else if (current.down && previous.down && (moved.x != 0 || moved.y != 0))
        events.push_back(make(EventType::MouseDrag));
    else if (!current.down && previous.down)
        events.push_back(make(EventType::MouseUp));
    s.painter = nullptr;
    for (const Event& e : events) {
        s.event = e;
        BeginEvent();
        CallOnGUI();
    }
    // A release nobody took frees the control that held the pointer.
    if (!current.down) s.hotControl = 0;
    s.event = make(EventType::Repaint);
    s.painter = &painter;
    BeginEvent();
    CallOnGUI();
    s.painter = nullptr;
    s.event = make(EventType::Layout);
}
