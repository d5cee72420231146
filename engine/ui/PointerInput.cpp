/*
 * Collects this frame's pointers, either from a custom source or from Input, where the touches
 * come first and the mouse last.
 */
#include "engine/ui/PointerInput.h"

#include "engine/services/Input.h"

std::vector<PointerSample> PointerInput::Sample() const {
    std::vector<PointerSample> out;
    if (source_)
        source_(out);
    else
        SampleInput(out);
    return out;
}

void PointerInput::SampleInput(std::vector<PointerSample>& out) {
    for (const Touch& t : Input::touches()) {
        PointerSample s;
        s.id = t.fingerId;
        s.position = t.position;
        // A touch that has just ended still gives a sample, so the release is seen at its last
        // position.
        s.down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        out.push_back(s);
    }
    PointerSample mouse;
    Vector3 p = Input::mousePosition();
    mouse.position = Vector2(p.x, p.y);
    const PointerButton buttons[3] = {PointerButton::Left, PointerButton::Right, PointerButton::Middle};
    // The first held button wins: with left and right both down, the sample says left.
    for (int b = 0; b < 3; ++b)
        if (Input::GetMouseButton(b)) {
            mouse.down = true;
            mouse.button = buttons[b];
            break;
        }
    // The desktop also reports touches as a mouse: a finger must not press twice.
    if (!Input::touches().empty()) mouse.down = false;
    // Added even when no button is down, so the mouse position is still reported.
    out.push_back(mouse);
}
