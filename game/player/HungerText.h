/*
 * Holds the hunger value to show, its placement, and what was last drawn.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/GUIText.h"

// Legacy screen text showing the player's hunger.
class HungerText : public Behaviour {
  public:
    // Written from outside; Update picks up a change on the next frame.
    float hungerGui = 0.0f;
    float oldHungerGui = -512.0f;
    Color textColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    float horizontalOffset = 0.0425f;
    float verticalOffset = 0.075f;
    float fontScale = 0.032f;
    Ref<GUIText> guiTextComponent;
    float oldWidth = 0.0f;

    void Start() override;
    void Update() override;
};
