/*
 * Measures text for a style and registers the style types' fields. Both measurements return a
 * fixed size as it stands, without adding padding, and otherwise add padding to what TextLayout
 * reports.
 */
#include "engine/ui/GUIStyle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

float GUIStyle::LineHeight() const {
    if (fixedHeight > 0.0f) return fixedHeight;
    return TextLayout::LineHeight(static_cast<float>(effectiveFontSize())) + padding.vertical();
}

float GUIStyle::TextWidth(const std::string& text) const {
    if (fixedWidth > 0.0f) return fixedWidth;
    TextRun base;
    base.size = static_cast<float>(effectiveFontSize());
    // Tags are parsed before measuring, so the width follows the runs they produce rather than the
    // raw string.
    auto runs = richText ? RichText::Parse(text, base) : RichText::Plain(text, base);
    return TextLayout::Build(runs, 0.0f).width() + padding.horizontal();
}

GUIStyle& GUIStyle::none() {
    static GUIStyle style;
    // The shared object is reset on each call, which discards edits made through an earlier
    // reference. Copy the result before changing it.
    style = GUIStyle();
    return style;
}

REGISTER_STRUCT(RectOffset) {
    FIELDS(left, right, top, bottom);
}

REGISTER_STRUCT(GUIStyleState) {
    FIELDS(textColor, background, backgroundColor);
}

REGISTER_STRUCT(GUIStyle) {
    FIELDS(name, normal, hover, active, onNormal, onHover, onActive, font, fontSize, fontStyle, alignment,
           wordWrap, richText, padding, margin, fixedWidth, fixedHeight, stretchWidth);
}
