#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/ui/GUIContent.h"
#include "engine/ui/GUIStyle.h"

class GUISkin;
class Texture;

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

// Immediate-mode controls for OnGUI. Rectangles are pixels from the top left
// of the screen (inside a window or group: from its top left), transformed by
// `matrix`. Buttons report a click (press and release inside) on the MouseUp
// pass; everything draws on the Repaint pass. Outside OnGUI the calls do nothing.
class GUI {
  public:
    static void Label(const Rect& position, const GUIContent& content);
    static void Label(const Rect& position, const GUIContent& content, const GUIStyle& style);
    static void Box(const Rect& position, const GUIContent& content);
    static void Box(const Rect& position, const GUIContent& content, const GUIStyle& style);
    static bool Button(const Rect& position, const GUIContent& content);
    static bool Button(const Rect& position, const GUIContent& content, const GUIStyle& style);
    static bool Toggle(const Rect& position, bool value, const GUIContent& content);
    static bool Toggle(const Rect& position, bool value, const GUIContent& content, const GUIStyle& style);
    static void DrawTexture(const Rect& position, const Texture* image,
                            ScaleMode scaleMode = ScaleMode::StretchToFill, bool alphaBlend = true,
                            float imageAspect = 0.0f);
    // A framed window with a title; `contents` draws inside it with the window's top left as origin.
    static Rect Window(int id, const Rect& clientRect, const std::function<void(int)>& contents,
                       const GUIContent& title);
    static Rect Window(int id, const Rect& clientRect, const std::function<void(int)>& contents,
                       const GUIContent& title, const GUIStyle& style);
    static void BeginGroup(const Rect& position);
    static void EndGroup();

    // Tint of everything, of backgrounds only, and of texts only.
    static const Color& color();
    static void SetColor(const Color& c);
    static const Color& backgroundColor();
    static void SetBackgroundColor(const Color& c);
    static const Color& contentColor();
    static void SetContentColor(const Color& c);
    // Disabled controls draw faded and take no input.
    static bool enabled();
    static void SetEnabled(bool enabled);
    // True when a control changed its value in this pass.
    static bool changed();
    static void SetChanged(bool changed);
    static GUISkin* skin();
    static void SetSkin(GUISkin* skin);
    static int depth();
    static void SetDepth(int depth);
    static Matrix4x4 matrix();
    static void SetMatrix(const Matrix4x4& m);
};

// Helpers of the immediate-mode pass.
class GUIUtility {
  public:
    // Rotates what is drawn next by `angle` degrees (clockwise on screen) about a screen point.
    static void RotateAroundPivot(float angle, const Vector2& pivotPoint);
    static void ScaleAroundPivot(const Vector2& scale, const Vector2& pivotPoint);
    // The control holding the pointer (0: none).
    static int hotControl();
    static void SetHotControl(int id);
    static Vector2 GUIToScreenPoint(const Vector2& guiPoint);
    static Vector2 ScreenToGUIPoint(const Vector2& screenPoint);
};
