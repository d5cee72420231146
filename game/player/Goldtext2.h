#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/GUIText.h"

// Heads-up line with the total score currency and the level.
class Goldtext2 : public Behaviour {
  public:
    Color textColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    float horizontalOffset = 0.95f;
    float verticalOffset = 0.075f;
    float horizontalOffsetAmt = 0.78f;
    float verticalOffsetAmt = 0.1f;
    float fontScale = 0.032f;
    Ref<GUIText> guiTextComponent;
    float oldWidth = 0.0f;
};
