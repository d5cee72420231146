#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "game/framework/combat/GenericButton.h"

// A screen-rectangle button: its object's position and scale are screen fractions; while the mouse
// button or a touch is held it tests the mouse and every touch, at most once per tenth of a second, and
// only when fully faded in.
class Button2D : public ::GenericButton {
  public:
    bool debugEnabled = false;
    bool buttonActive = true;
    // Multiplies the object's scale to give the button's size.
    Vector2 scaleFactor = Vector2(1.0f, 1.0f);
    bool detected = false;
    bool mouseIsOver = false;
    Vector2 mousePosition2D;
    Vector2 screenDimensions;
    Vector2 mouseInScreenPosition;
    Vector2 upLeftLimit;
    Vector2 downRightLimit;
    float counterBetweenPressions = 0.0f;
    std::vector<Vector2> totalTouchList;

    static constexpr float kTimeBetweenPressions = 0.1f;

    void Update() override;

    // Whether `position` (pixels, origin bottom-left) lies on the button, edges included, on a screen of
    // `screenDimensions`; records the rectangle in the limits.
    bool Contains(const Vector2& position);

  private:
    bool WantsTest() const;
    void CollectPositions();
    void LogTest(const Vector2& position) const;
};
