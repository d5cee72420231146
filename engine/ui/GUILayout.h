#pragma once

#include <initializer_list>

#include "engine/math/Rect.h"
#include "engine/ui/GUIContent.h"
#include "engine/ui/GUIStyle.h"

// A size rule for one automatically laid-out control.
struct GUILayoutOption {
    enum class Kind { Width, Height, ExpandWidth };
    Kind kind;
    float value;
};

// Controls placed one after another: down a vertical list (the default, from
// the top left of the screen or of the current area) or across a horizontal
// row. In a vertical list controls stretch to the list's width unless given
// a width.
class GUILayout {
  public:
    using Options = std::initializer_list<GUILayoutOption>;

    static void Label(const GUIContent& content, Options options = {});
    static void Label(const GUIContent& content, const GUIStyle& style, Options options = {});
    static void Box(const GUIContent& content, Options options = {});
    static bool Button(const GUIContent& content, Options options = {});
    static bool Button(const GUIContent& content, const GUIStyle& style, Options options = {});
    static bool Toggle(bool value, const GUIContent& content, Options options = {});
    static void Space(float pixels);
    static void FlexibleSpace() {}

    static void BeginArea(const Rect& screenRect);
    static void EndArea();
    static void BeginVertical();
    static void EndVertical();
    static void BeginHorizontal();
    static void EndHorizontal();

    static GUILayoutOption Width(float w) { return {GUILayoutOption::Kind::Width, w}; }
    static GUILayoutOption Height(float h) { return {GUILayoutOption::Kind::Height, h}; }
    static GUILayoutOption ExpandWidth(bool expand) {
        return {GUILayoutOption::Kind::ExpandWidth, expand ? 1.0f : 0.0f};
    }

    // The rectangle the next control of this style and content would get (and takes it).
    static Rect GetRect(const GUIContent& content, const GUIStyle& style, Options options = {});
};
