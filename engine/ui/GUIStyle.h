#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

class Texture2D;
class Font;

// Space inside (padding) or around (margin) a control.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// The look of a control in one state. Without a background texture the
// control is filled with `backgroundColor` (clear: nothing).
struct GUIStyleState {
    Color textColor{0.9f, 0.9f, 0.9f, 1.0f};
    Ref<Texture2D> background;
    Color backgroundColor = Color::clear;
};

// How an immediate-mode control looks: text size, colours per state (normal,
// hover, active = pressed, and the "on" states of a toggle that is on),
// alignment, font, padding. Plain value type: copy one to make a variant.
class GUIStyle {
  public:
    GUIStyle() = default;

    std::string name;
    GUIStyleState normal, hover, active, onNormal, onHover, onActive;
    Ref<Font> font;
    int fontSize = 0;  // 0: the skin's default size
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;
    RectOffset padding;
    RectOffset margin;
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;
    bool stretchWidth = true;

    static constexpr int kDefaultFontSize = 13;
    int effectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
    // Line height of this style's text plus the padding.
    float LineHeight() const;
    // Size of a text drawn in this style, padding included.
    float TextWidth(const std::string& text) const;

    static GUIStyle& none();
};
