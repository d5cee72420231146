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
    auto runs = richText ? RichText::Parse(text, base) : RichText::Plain(text, base);
    return TextLayout::Build(runs, 0.0f).width() + padding.horizontal();
}

GUIStyle& GUIStyle::none() {
    static GUIStyle style;
    style = GUIStyle();
    return style;
}

REGISTER_STRUCT(RectOffset) {
    type.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

REGISTER_STRUCT(GUIStyleState) {
    type.Field("textColor", &GUIStyleState::textColor)
        .Field("background", &GUIStyleState::background)
        .Field("backgroundColor", &GUIStyleState::backgroundColor);
}

REGISTER_STRUCT(GUIStyle) {
    type.Field("name", &GUIStyle::name)
        .Field("normal", &GUIStyle::normal)
        .Field("hover", &GUIStyle::hover)
        .Field("active", &GUIStyle::active)
        .Field("onNormal", &GUIStyle::onNormal)
        .Field("onHover", &GUIStyle::onHover)
        .Field("onActive", &GUIStyle::onActive)
        .Field("font", &GUIStyle::font)
        .Field("fontSize", &GUIStyle::fontSize)
        .Field("fontStyle", &GUIStyle::fontStyle)
        .Field("alignment", &GUIStyle::alignment)
        .Field("wordWrap", &GUIStyle::wordWrap)
        .Field("richText", &GUIStyle::richText)
        .Field("padding", &GUIStyle::padding)
        .Field("margin", &GUIStyle::margin)
        .Field("fixedWidth", &GUIStyle::fixedWidth)
        .Field("fixedHeight", &GUIStyle::fixedHeight)
        .Field("stretchWidth", &GUIStyle::stretchWidth);
}
