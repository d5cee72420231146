/*
 * Builds the default look of the immediate-mode controls and finds styles by name. The constructor
 * fills the five built-in styles through one helper, so they share margins and text colours and
 * differ in fill, alignment and padding. Lookups return the stored style itself, not a copy, so a
 * change made through the result alters the skin for later users.
 */
#include "engine/ui/GUISkin.h"

#include "engine/render/Font.h"

namespace {

GUIStyle Styled(const char* name, const Color& fill, const Color& hoverFill, const Color& activeFill,
                TextAnchor align, RectOffset padding) {
    GUIStyle s;
    s.name = name;
    s.alignment = align;
    s.padding = padding;
    s.margin = RectOffset{4, 4, 4, 4};
    s.normal.backgroundColor = fill;
    s.hover.backgroundColor = hoverFill;
    s.active.backgroundColor = activeFill;
    // The three "on" states share the pressed fill, so a control that is on keeps its pressed look
    // even under the pointer.
    s.onNormal.backgroundColor = activeFill;
    s.onHover.backgroundColor = activeFill;
    s.onActive.backgroundColor = activeFill;
    s.hover.textColor = Color::white;
    s.active.textColor = Color::white;
    s.onNormal.textColor = Color(0.95f, 0.95f, 0.95f, 1.0f);
    s.onHover.textColor = Color::white;
    s.onActive.textColor = Color::white;
    return s;
}

}  // namespace

GUISkin::GUISkin() {
    SetName("GUISkin");
    const Color panel(0.1f, 0.1f, 0.1f, 0.7f);
    box = Styled("box", panel, panel, panel, TextAnchor::UpperCenter, RectOffset{4, 4, 4, 4});
    button = Styled("button", Color(0.25f, 0.25f, 0.25f, 0.9f), Color(0.35f, 0.35f, 0.35f, 0.9f),
                    Color(0.15f, 0.15f, 0.15f, 0.95f), TextAnchor::MiddleCenter, RectOffset{6, 6, 3, 3});
    // The wide left padding keeps the text clear of the first 18 pixels.
    toggle = Styled("toggle", Color::clear, Color::clear, Color::clear, TextAnchor::MiddleLeft,
                    RectOffset{18, 2, 3, 3});
    label = Styled("label", Color::clear, Color::clear, Color::clear, TextAnchor::UpperLeft,
                   RectOffset{2, 2, 3, 3});
    label.wordWrap = true;
    window = Styled("window", Color(0.12f, 0.12f, 0.12f, 0.85f), Color(0.12f, 0.12f, 0.12f, 0.85f),
                    Color(0.12f, 0.12f, 0.12f, 0.85f), TextAnchor::UpperCenter, RectOffset{8, 8, 20, 8});
}

GUIStyle* GUISkin::FindStyle(std::string_view n) {
    // Built-in styles are searched first, so a custom style named "button" is not found while the
    // built-in one keeps that name. The stored name is compared, not the member's. A pointer into
    // customStyles is good only until that vector grows or is reassigned.
    GUIStyle* builtIns[] = {&box, &button, &toggle, &label, &window};
    for (GUIStyle* s : builtIns)
        if (s->name == n) return s;
    for (GUIStyle& s : customStyles)
        if (s.name == n) return &s;
    return nullptr;
}

GUIStyle& GUISkin::GetStyle(std::string_view n) {
    GUIStyle* s = FindStyle(n);
    return s ? *s : GUIStyle::none();
}

GUISkin* GUISkin::builtIn() {
    static GUISkin skin;
    return &skin;
}

void GUISkin::Reflect(TypeBuilder<GUISkin>& type) {
    FIELDS(font, box, button, toggle, label, window, customStyles);
}

REGISTER_CLASS(GUISkin, Object) {
    GUISkin::Reflect(type);
}
