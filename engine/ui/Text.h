#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

class Font;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A text in the element's rectangle: size in pixels, alignment, colour, line
// breaks at '\n' and at the right edge, and rich-text tags (<color=name|#hex>,
// <b>, <i>, <size=n>) when `supportRichText` is on. Glyphs missing from the
// fonts show as a box.
class Text : public Graphic {
  public:
    std::string text;
    Ref<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    void Paint(UIPainter& painter, const Color& tint) const override;
    // Width and height the text needs without wrapping.
    float preferredWidth() const;
    float preferredHeight() const;

    static void Reflect(TypeBuilder<Text>& type);
};
