/*
 * Turns a held mouse button or touch into presses by comparing pixel positions with a rectangle.
 * Update runs the inherited steps, then, if a test is due, gathers the positions, checks them with
 * Contains and fires one press if any hit. Contains relies on screenDimensions, which
 * CollectPositions fills, so that call comes first. A countdown spaces the tests, which turns a
 * long hold into repeated presses.
 */
#include "game/framework/combat/Button2D.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "engine/services/Input.h"
#include "engine/services/Screen.h"

REGISTER_COMPONENT(Button2D, GenericButton) {
    FIELDS(debugEnabled, buttonActive, scaleFactor, detected, mouseIsOver, mousePosition2D, screenDimensions,
           mouseInScreenPosition, upLeftLimit, downRightLimit, counterBetweenPressions, totalTouchList);
}

namespace {

std::string Text(const Vector2& v) {
    // Appended piece by piece: GCC 12 misreads a literal plus a temporary as an overlapping copy.
    std::string text = "(";
    text += std::to_string(v.x);
    text += ", ";
    text += std::to_string(v.y);
    text += ")";
    return text;
}

}  // namespace

void Button2D::Update() {
    UpdateExtended();
    UpdatePression();
    detected = false;
    mouseIsOver = false;
    if (WantsTest()) {
        // Restarted by the test, not by a hit, so a held click that misses also waits before the
        // next test.
        counterBetweenPressions = kTimeBetweenPressions;
        CollectPositions();
        // There is no early exit: the limits and mouseIsOver end up describing the last position,
        // while detected keeps a hit from any of them.
        for (const Vector2& position : totalTouchList)
            if (Contains(position)) detected = true;
        // One press per frame, however many of the positions hit: a tap is both the mouse and a touch.
        if (detected) {
            DoWhenDetected();
            DoPression();
        }
    }
    // Also runs in the frame of the test, so with 0.02 s frames the counter leaves that frame at
    // about 0.08, not 0.1.
    counterBetweenPressions = std::max(0.0f, counterBetweenPressions - Time::deltaTime());
}

bool Button2D::Contains(const Vector2& position) {
    mouseInScreenPosition = position;
    mouseIsOver = true;
    const Vector3 p = transform()->position();
    const Vector3 s = transform()->localScale();
    const float halfWidth = 0.5f * scaleFactor.x * s.x;
    const float halfHeight = 0.5f * scaleFactor.y * s.y;
    // The object's position is the centre and y grows upwards, so the upper limit adds the half
    // height. With centre 0.5, scale 0.2, factor 1 and width 1000, halfWidth is 0.1 and x runs
    // from 400 to 600.
    upLeftLimit = Vector2(screenDimensions.x * (p.x - halfWidth), screenDimensions.y * (p.y + halfHeight));
    downRightLimit = Vector2(screenDimensions.x * (p.x + halfWidth), screenDimensions.y * (p.y - halfHeight));
    const char* outside = nullptr;
    if (position.x < upLeftLimit.x)
        outside = "False here A";
    else if (position.x > downRightLimit.x)
        outside = "False here B";
    else if (position.y < downRightLimit.y)
        outside = "False here C";
    else if (position.y > upLeftLimit.y)
        outside = "False here D";
    if (outside != nullptr) {
        mouseIsOver = false;
        if (debugEnabled) Debug::Log(outside);
    }
    if (debugEnabled) LogTest(position);
    return mouseIsOver;
}

bool Button2D::WantsTest() const {
    const bool held = Input::GetMouseButton(0) || Input::touchCount() > 0;
    return buttonActive && counterBetweenPressions <= 0.0f && fading >= 1.0f && held;
}

void Button2D::CollectPositions() {
    // Read again for each test, so a change of screen size is picked up.
    screenDimensions = Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Vector3 mouse = Input::mousePosition();
    mousePosition2D = Vector2(mouse.x, mouse.y);
    totalTouchList.clear();
    totalTouchList.push_back(mousePosition2D);
    for (const Touch& touch : Input::touches()) totalTouchList.push_back(touch.position);
}

void Button2D::LogTest(const Vector2& position) const {
    Debug::Log("----------------------------------------");
    Debug::Log("upLeftLimit: " + Text(upLeftLimit));
    Debug::Log("downRightLimit: " + Text(downRightLimit));
    Debug::Log("mouseInScreenPosition: " + Text(position));
    Debug::Log("Debug: " + std::to_string(screenDimensions.x * scaleFactor.x * transform()->localScale().x));
    // Prints mouseIsOver, the result for this position, because Update sets detected only after
    // Contains returns.
    Debug::Log(std::string("detected: ") + (mouseIsOver ? "True" : "False"));
}
