#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "game/framework/combat/GenericButton.h"

// Screen-rectangle button tested against the mouse and every touch.
class Button2D : public ::GenericButton {
  public:
    bool debugEnabled = false;
    bool buttonActive = true;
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
};
