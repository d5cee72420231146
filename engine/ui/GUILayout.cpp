/*
 * Places controls automatically by keeping a stack of layout groups in GUIState, each with an area
 * and a cursor. A control asks GetRect for its rectangle, which also moves the cursor of the
 * innermost group, and passes that rectangle to the matching GUI call. Begin and BeginArea push a
 * group; End pops one and moves the parent's cursor past it, while EndArea leaves the parent's
 * cursor alone. Begin and end calls must nest properly, since a mismatched end only logs a warning
 * and leaves the stack as it was.
 */
#include "engine/ui/GUILayout.h"

#include <algorithm>

#include "engine/services/Debug.h"
#include "engine/services/Screen.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUISkin.h"
#include "engine/ui/GUIState.h"

namespace {

GUIState::LayoutGroup& Current() {
    GUIState& s = GUIState::Get();
    // The group for the whole screen is created on first use and stays at the bottom of the stack,
    // as both end functions refuse to pop the last group.
    if (s.layout.empty()) {
        GUIState::LayoutGroup screen;
        screen.area = Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        screen.isArea = true;
        s.layout.push_back(screen);
    }
    return s.layout.back();
}

GUISkin& Skin() {
    return *GUI::skin();
}

}  // namespace

Rect GUILayout::GetRect(const GUIContent& content, const GUIStyle& style, Options options) {
    GUIState::LayoutGroup& g = Current();
    float w = style.TextWidth(content.text), h = style.LineHeight();
    bool stretch = style.stretchWidth && !g.horizontal;
    // Options apply in order and later ones win: Width turns stretching off, but an
    // ExpandWidth(true) after it turns it on again.
    for (const GUILayoutOption& o : options) {
        if (o.kind == GUILayoutOption::Kind::Width)
            w = o.value, stretch = false;
        else if (o.kind == GUILayoutOption::Kind::Height)
            h = o.value;
        else
            stretch = o.value != 0.0f;
    }
    const RectOffset& m = style.margin;
    Rect r;
    if (g.horizontal) {
        r = Rect(g.area.x + g.cursor.x + m.left, g.area.y + g.cursor.y + m.top, w, h);
        // A row moves its cursor only across, so its controls share one top line. Stretching has
        // no effect here.
        g.cursor.x += w + m.horizontal();
    } else {
        // In a list 200 wide, a stretched control with margins of 4 on all sides is 192 wide; at
        // height 20 it moves the cursor down by 28. Margins of neighbors add up.
        float avail = g.area.width - m.horizontal();
        r = Rect(g.area.x + m.left, g.area.y + g.cursor.y + m.top, stretch ? avail : w, h);
        g.cursor.y += h + m.vertical();
    }
    return r;
}

void GUILayout::Label(const GUIContent& c, Options o) {
    Label(c, Skin().label, o);
}
void GUILayout::Label(const GUIContent& c, const GUIStyle& style, Options o) {
    GUI::Label(GetRect(c, style, o), c, style);
}
void GUILayout::Box(const GUIContent& c, Options o) {
    GUI::Box(GetRect(c, Skin().box, o), c, Skin().box);
}
bool GUILayout::Button(const GUIContent& c, Options o) {
    return Button(c, Skin().button, o);
}
bool GUILayout::Button(const GUIContent& c, const GUIStyle& style, Options o) {
    // GetRect takes the space as it answers, so it is called exactly once per control.
    return GUI::Button(GetRect(c, style, o), c, style);
}
bool GUILayout::Toggle(bool value, const GUIContent& c, Options o) {
    return GUI::Toggle(GetRect(c, Skin().toggle, o), value, c, Skin().toggle);
}

void GUILayout::Space(float pixels) {
    GUIState::LayoutGroup& g = Current();
    (g.horizontal ? g.cursor.x : g.cursor.y) += pixels;
}

void GUILayout::BeginArea(const Rect& r) {
    // Called for its side effect: the screen group has to lie beneath the new area, or EndArea
    // would find too few groups to close it.
    Current();
    GUIState::LayoutGroup g;
    // The rectangle is used as given, without adding the area of the enclosing group.
    g.area = r;
    g.isArea = true;
    GUIState::Get().layout.push_back(g);
}

void GUILayout::EndArea() {
    auto& layout = GUIState::Get().layout;
    // An open row or list on top blocks this too, so it must be ended before its area.
    if (layout.size() < 2 || !layout.back().isArea) {
        Debug::LogWarning("GUILayout.EndArea: no area is open");
        return;
    }
    layout.pop_back();
}

namespace {

void Begin(bool horizontal) {
    GUIState::LayoutGroup& parent = Current();
    GUIState::LayoutGroup g;
    g.horizontal = horizontal;
    float x = parent.area.x + (parent.horizontal ? parent.cursor.x : 0.0f);
    float y = parent.area.y + parent.cursor.y;
    // The new group gets what is left of its parent. In a row at x = 10 that is 200 wide with its
    // cursor at 50, it starts at 60 and is 150 wide. The parent is read in full before the push,
    // which may move the stored groups.
    g.area = Rect(x, y, parent.area.width - (x - parent.area.x), parent.area.height - (y - parent.area.y));
    GUIState::Get().layout.push_back(g);
}

void End(bool horizontal) {
    auto& layout = GUIState::Get().layout;
    if (layout.size() < 2 || layout.back().isArea || layout.back().horizontal != horizontal) {
        Debug::LogWarning(horizontal ? "GUILayout.EndHorizontal: no row is open"
                                     : "GUILayout.EndVertical: no list is open");
        return;
    }
    // Copied because the pop destroys the original, whose extent is still needed below.
    GUIState::LayoutGroup done = layout.back();
    layout.pop_back();
    GUIState::LayoutGroup& parent = layout.back();
    // The finished group takes its extent in the parent.
    float h = 0;
    if (done.horizontal) {
        // A row's cursor doesn't track height, so the height comes from the skin: a button line
        // with its margins, or a plain line if that is taller.
        h = GUIStyle::none().LineHeight();
        h = std::max(h, Skin().button.LineHeight() + Skin().button.margin.vertical());
    } else {
        // A list's cursor has already summed the heights and margins of its controls.
        h = done.cursor.y;
    }
    if (parent.horizontal)
        parent.cursor.x += done.horizontal ? done.cursor.x : done.area.width;
    else
        parent.cursor.y += h;
}

}  // namespace

void GUILayout::BeginVertical() {
    Begin(false);
}
void GUILayout::EndVertical() {
    End(false);
}
void GUILayout::BeginHorizontal() {
    Begin(true);
}
void GUILayout::EndHorizontal() {
    End(true);
}
