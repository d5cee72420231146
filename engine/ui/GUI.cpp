/*
 * Draws immediate-mode controls and detects their clicks, with all state held in the shared
 * GUIState. A control such as Button takes an id, lets ButtonLogic update hotControl from the
 * current event, then calls DrawStyle, which picks a look, fills the background and hands the text
 * to DrawText. Rectangles stay relative to the open group until the last step before the painter,
 * where the group origin is added and the matrix applied. Drawing happens only while repainting
 * and clicks only in mouse passes, so callers repeat the same calls in each pass. BeginGroup and
 * EndGroup have to be paired.
 */
#include "engine/ui/GUI.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Debug.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GUISkin.h"
#include "engine/ui/GUIState.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIPainter.h"
#include "engine/ui/UITextures.h"

namespace {

GUIState& S() {
    return GUIState::Get();
}

// Falls back to the built-in skin when none is set, so callers can use the result without a null
// check.
GUISkin& Skin() {
    GUISkin* s = S().skin.get();
    return s ? *s : *GUISkin::builtIn();
}

Color Mul(const Color& x, const Color& y) {
    return Color(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a);
}

Color Faded(Color c) {
    // Disabled controls keep half their alpha, whatever tint they were given.
    if (!S().enabled) c.a *= 0.5f;
    return c;
}

// Corners of a group-relative rectangle on screen (top-left coordinates) through the matrix.
std::array<Vector2, 4> ScreenCorners(const Rect& r) {
    Vector2 o = S().groupOrigin();
    // The order is bottom left, top left, top right, bottom right, as seen on screen. With a
    // screen height of 600 and an identity matrix, y = 10 becomes 590 for the painter.
    Vector2 tl[4] = {
        {r.x, r.y + r.height}, {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}};
    std::array<Vector2, 4> out;
    for (int i = 0; i < 4; ++i) {
        Vector2 p = S().matrix.Apply(Vector2(tl[i].x + o.x, tl[i].y + o.y));
        out[i] = Vector2(p.x, S().screenHeight - p.y);  // UIPainter takes bottom-left points
    }
    return out;
}

void Fill(const Rect& r, const Color& c, unsigned texture = 0, const Rect& uv = Rect(0, 0, 1, 1)) {
    if (S().repainting()) S().painter->Quad(ScreenCorners(r), c, texture, uv);
}

const GUIStyleState& StateOf(const GUIStyle& style, bool hover, bool active, bool on) {
    // A pressed look wins over a hovered one, in both the on and the off set.
    if (on) return active ? style.onActive : hover ? style.onHover : style.onNormal;
    return active ? style.active : hover ? style.hover : style.normal;
}

void DrawText(const Rect& r, const std::string& text, const GUIStyle& style, const Color& color) {
    if (!S().repainting() || text.empty()) return;
    // Characters new to the atlas are only noted here; they get their glyphs at the next
    // FontLibrary::Rebuild().
    FontLibrary::Get().Require(text);
    TextRun base;
    base.size = static_cast<float>(style.effectiveFontSize());
    base.bold = style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic;
    base.italic = style.fontStyle == FontStyle::Italic || style.fontStyle == FontStyle::BoldAndItalic;
    auto runs = style.richText ? RichText::Parse(text, base) : RichText::Plain(text, base);
    Rect inner(r.x + style.padding.left, r.y + style.padding.top, r.width - style.padding.horizontal(),
               r.height - style.padding.vertical());
    TextLayout layout = TextLayout::Build(runs, style.wordWrap ? inner.width : 0.0f);
    // Text is laid out upright at the transformed top left of its box.
    Vector2 o = S().groupOrigin();
    // Only the position goes through the matrix; the box keeps its width and height. Unlike
    // ScreenCorners, y isn't flipped here.
    Vector2 p = S().matrix.Apply(Vector2(inner.x + o.x, inner.y + o.y));
    layout.Paint(*S().painter, Rect(p.x, p.y, inner.width, inner.height), style.alignment, color, false);
}

void DrawStyle(const Rect& r, const GUIContent& content, const GUIStyle& style, bool hover, bool active,
               bool on) {
    if (!S().repainting()) return;
    const GUIStyleState& st = StateOf(style, hover, active, on);
    // Backgrounds and contents are tinted separately, both on top of the general color. For the
    // background, an image takes precedence over the style's flat color, and a state with neither
    // draws none.
    Color bg = Faded(Mul(S().color, S().backgroundColor));
    if (st.background)
        Fill(r, bg, UITextures::Resolve(st.background.get()));
    else if (st.backgroundColor.a > 0.0f)
        Fill(r, Mul(st.backgroundColor, bg));
    if (content.image) {
        Rect inner(r.x + style.padding.left, r.y + style.padding.top, r.width - style.padding.horizontal(),
                   r.height - style.padding.vertical());
        Fill(inner, Faded(Mul(S().color, S().contentColor)), UITextures::Resolve(content.image.get()));
    }
    DrawText(r, content.text, style, Faded(Mul(Mul(st.textColor, S().color), S().contentColor)));
}

bool MouseIn(const Rect& r) {
    return r.Contains(S().LocalMouse());
}

// Press inside, release inside: a click on the MouseUp pass.
bool ButtonLogic(const Rect& r, int id, bool& hover, bool& active) {
    GUIState& s = S();
    // While one control holds the pointer, others don't light up as it is dragged across them.
    hover = s.enabled && MouseIn(r) && (s.hotControl == 0 || s.hotControl == id);
    // This is read before the event is handled, so a press that starts in this call shows as
    // active from the next pass on.
    active = s.hotControl == id;
    // A disabled control leaves before it can take or release hotControl.
    if (!s.enabled) return false;
    Event& e = s.event;
    if (e.type == EventType::MouseDown && MouseIn(r)) {
        s.hotControl = id;
        e.Use();
    } else if (e.type == EventType::MouseUp && s.hotControl == id) {
        // The release ends the hold wherever the pointer is, but counts as a click only inside the
        // rectangle. Dragging off a button before letting go thus cancels it.
        s.hotControl = 0;
        e.Use();
        return MouseIn(r);
    }
    return false;
}

}  // namespace

void GUI::Label(const Rect& r, const GUIContent& c) {
    Label(r, c, Skin().label);
}
void GUI::Label(const Rect& r, const GUIContent& c, const GUIStyle& style) {
    // Labels take an id although they don't react, so they count in the numbering of the controls
    // after them.
    S().nextControlId++;
    DrawStyle(r, c, style, false, false, false);
}

void GUI::Box(const Rect& r, const GUIContent& c) {
    Box(r, c, Skin().box);
}
void GUI::Box(const Rect& r, const GUIContent& c, const GUIStyle& style) {
    S().nextControlId++;
    DrawStyle(r, c, style, false, false, false);
}

bool GUI::Button(const Rect& r, const GUIContent& c) {
    return Button(r, c, Skin().button);
}
bool GUI::Button(const Rect& r, const GUIContent& c, const GUIStyle& style) {
    // Ids follow the order of calls. The MouseUp pass must reach this button with the id it had on
    // MouseDown, or the stored hotControl won't match and the click is lost.
    int id = S().nextControlId++;
    bool hover = false, active = false;
    bool clicked = ButtonLogic(r, id, hover, active);
    DrawStyle(r, c, style, hover, active, false);
    if (clicked) S().changed = true;
    return clicked;
}

bool GUI::Toggle(const Rect& r, bool value, const GUIContent& c) {
    return Toggle(r, value, c, Skin().toggle);
}
bool GUI::Toggle(const Rect& r, bool value, const GUIContent& c, const GUIStyle& style) {
    int id = S().nextControlId++;
    bool hover = false, active = false;
    if (ButtonLogic(r, id, hover, active)) {
        // The value flips before the style is drawn, so the look and the returned value agree
        // within this call.
        value = !value;
        S().changed = true;
    }
    DrawStyle(r, c, style, hover, active, value);
    // The box starts 2 pixels in and is at most 12 wide, so it needs 14 pixels of left padding to
    // stay clear of the text.
    if (S().repainting() && style.padding.left >= 14) {
        // The check box in the left padding.
        float box = std::min(12.0f, r.height - 2.0f);
        Rect b(r.x + 2, r.y + (r.height - box) * 0.5f, box, box);
        Fill(b, Faded(Mul(Color(0.8f, 0.8f, 0.8f, 1.0f), S().color)));
        if (value)
            Fill(Rect(b.x + 3, b.y + 3, box - 6, box - 6),
                 Faded(Mul(Color(0.1f, 0.1f, 0.1f, 1.0f), S().color)));
    }
    return value;
}

void GUI::DrawTexture(const Rect& r, const Texture* image, ScaleMode mode, bool /*alphaBlend*/,
                      float imageAspect) {
    if (!S().repainting()) return;
    if (!image) {
        // The flag is static, so a call repeated in every frame logs this once per process.
        static bool warned = false;
        if (!warned) Debug::LogWarning("GUI.DrawTexture: no texture given");
        warned = true;
        return;
    }
    Rect dst = r;
    Rect uv(0, 0, 1, 1);
    // A rectangle of zero height counts as square, which avoids dividing by zero.
    float rectAspect = r.height != 0 ? r.width / r.height : 1.0f;
    float aspect = imageAspect > 0 ? imageAspect : rectAspect;
    if (mode == ScaleMode::ScaleToFit && aspect != rectAspect) {
        // Fitting shrinks the target and centers it. For aspect 2 in a 200 by 200 rectangle, h is
        // 100 and the image starts 50 lower; for aspect 0.5, w is 100 and it starts 50 further
        // right.
        if (aspect > rectAspect) {
            float h = r.width / aspect;
            dst = Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
        } else {
            float w = r.height * aspect;
            dst = Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
        }
    } else if (mode == ScaleMode::ScaleAndCrop && aspect != rectAspect) {
        // Cropping keeps the target and narrows the texture window instead. For aspect 2 in a
        // square, f is 0.5, so u runs from 0.25 to 0.75 and v stays whole.
        if (aspect > rectAspect) {
            float f = rectAspect / aspect;
            uv = Rect((1 - f) * 0.5f, 0, f, 1);
        } else {
            float f = aspect / rectAspect;
            uv = Rect(0, (1 - f) * 0.5f, 1, f);
        }
    }
    Fill(dst, Faded(S().color), UITextures::Resolve(image), uv);
}

void GUI::BeginGroup(const Rect& r) {
    Vector2 o = S().groupOrigin();
    // Origins are stored already summed: a group at (10, 20) inside one at (100, 50) is kept as
    // (110, 70). The size of r isn't used, so contents aren't clipped to it.
    S().groups.push_back(Vector2(o.x + r.x, o.y + r.y));
}

void GUI::EndGroup() {
    if (S().groups.empty()) {
        Debug::LogWarning("GUI.EndGroup: no group is open");
        return;
    }
    S().groups.pop_back();
}

Rect GUI::Window(int id, const Rect& r, const std::function<void(int)>& contents, const GUIContent& title) {
    return Window(id, r, contents, title, Skin().window);
}

Rect GUI::Window(int id, const Rect& r, const std::function<void(int)>& contents, const GUIContent& title,
                 const GUIStyle& style) {
    S().nextControlId++;
    // The frame is drawn before the contents so that it lies behind them.
    DrawStyle(r, title, style, false, false, false);
    // A press on the window's free area is taken by the window.
    if (S().event.type == EventType::MouseDown && MouseIn(r)) {
        // The hit test above comes before this because r is relative to the enclosing group, not
        // to the window's own.
        BeginGroup(r);
        if (contents) contents(id);
        EndGroup();
        // Contents run first, so a button inside can use the press; the type is tested again to
        // take only what they left.
        if (S().event.type == EventType::MouseDown) S().event.Use();
        return r;
    }
    BeginGroup(r);
    if (contents) contents(id);
    EndGroup();
    return r;
}

const Color& GUI::color() {
    return S().color;
}
void GUI::SetColor(const Color& c) {
    S().color = c;
}
const Color& GUI::backgroundColor() {
    return S().backgroundColor;
}
void GUI::SetBackgroundColor(const Color& c) {
    S().backgroundColor = c;
}
const Color& GUI::contentColor() {
    return S().contentColor;
}
void GUI::SetContentColor(const Color& c) {
    S().contentColor = c;
}
bool GUI::enabled() {
    return S().enabled;
}
void GUI::SetEnabled(bool e) {
    S().enabled = e;
}
bool GUI::changed() {
    return S().changed;
}
void GUI::SetChanged(bool c) {
    S().changed = c;
}
GUISkin* GUI::skin() {
    return &Skin();
}
void GUI::SetSkin(GUISkin* skin) {
    // Passing null brings back the built-in skin, since Skin() looks it up on each call.
    S().skin = skin;
}
int GUI::depth() {
    return S().depth;
}
void GUI::SetDepth(int d) {
    S().depth = d;
}

Matrix4x4 GUI::matrix() {
    const GUIAffine& a = S().matrix;
    Matrix4x4 m = Matrix4x4::identity;
    // The 2D part fills the upper left 2 by 2 block, column by column, and the translation goes in
    // the last column; the rest stays identity.
    m(0, 0) = a.a, m(1, 0) = a.b, m(0, 1) = a.c, m(1, 1) = a.d, m(0, 3) = a.tx, m(1, 3) = a.ty;
    return m;
}

void GUI::SetMatrix(const Matrix4x4& m) {
    // Only these six entries are kept, so depth and perspective terms don't survive a round trip
    // through matrix().
    S().matrix = GUIAffine{m(0, 0), m(1, 0), m(0, 1), m(1, 1), m(0, 3), m(1, 3)};
}

void GUIUtility::RotateAroundPivot(float angle, const Vector2& p) {
    float r = angle * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    // y points down on the GUI screen, so a positive angle turns clockwise.
    GUIAffine rot{c, s, -s, c, p.x - c * p.x + s * p.y, p.y - s * p.x - c * p.y};
    S().matrix = S().matrix.Then(rot);
}

void GUIUtility::ScaleAroundPivot(const Vector2& k, const Vector2& p) {
    // The offset again holds the pivot still: with factor 2 about x = 10 it is -10, so 10 stays at
    // 10 and 15 moves to 20.
    GUIAffine sc{k.x, 0, 0, k.y, p.x - k.x * p.x, p.y - k.y * p.y};
    S().matrix = S().matrix.Then(sc);
}

int GUIUtility::hotControl() {
    return S().hotControl;
}
void GUIUtility::SetHotControl(int id) {
    S().hotControl = id;
}

Vector2 GUIUtility::GUIToScreenPoint(const Vector2& p) {
    Vector2 o = S().groupOrigin();
    return S().matrix.Apply(Vector2(p.x + o.x, p.y + o.y));
}

Vector2 GUIUtility::ScreenToGUIPoint(const Vector2& p) {
    // Undoes GUIToScreenPoint in reverse order: first the matrix, then the group origin.
    Vector2 q = S().matrix.Invert(p);
    Vector2 o = S().groupOrigin();
    return Vector2(q.x - o.x, q.y - o.y);
}
