#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class GUIText;

// The warm-up countdown's screen text.
class WarmupText : public ::Behaviour {
  public:
    float warmupGui = 0.0f;
    float oldWarmup = -512.0f;
    Color textColor;
    float horizontalOffset = 0.65f;
    float verticalOffset = 0.96f;
    float horizontalOffsetAmt = 0.78f;
    float verticalOffsetAmt = 0.1f;
    float fontScale = 0.032f;
    bool waveBegins = false;
    bool waveComplete = false;
    Ref<::GUIText> guiTextComponent;
    int oldWidth = 0;
    bool robot = false;

    void Start() override;
    void Update() override;
    // Puts a screen text at this text's offsets, as fractions of the screen.
    void PlaceText(::GUIText& text) const;
};
