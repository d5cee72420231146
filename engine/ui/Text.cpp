/*
 * Turns a Text component into coloured, sized runs, has TextLayout break them into lines, and
 * paints or measures the result. Painting works in screen pixels: the element's corners are
 * projected, and the ratio of projected to local width scales the font. The preferred sizes use
 * the same run builder at scale 1, so they come out in canvas units and need no painter.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIPainter.h"

namespace {

std::vector<TextRun> RunsOf(const Text& t, float scale) {
    TextRun base;
    base.color = Color::white;  // the graphic's colour is applied as the tint
    // At least 1, so a zero or negative fontSize still gives a usable size; 14 at scale 2 becomes
    // 28 pixels.
    base.size = static_cast<float>(std::max(1, t.fontSize)) * scale;
    base.bold = t.fontStyle == FontStyle::Bold || t.fontStyle == FontStyle::BoldAndItalic;
    base.italic = t.fontStyle == FontStyle::Italic || t.fontStyle == FontStyle::BoldAndItalic;
    auto runs = t.supportRichText ? RichText::Parse(t.text, base) : RichText::Plain(t.text, base);
    if (scale != 1.0f && t.supportRichText)
        for (TextRun& r : runs)
            if (r.size != base.size) r.size *= scale;  // <size=n> is in canvas units too
    return runs;
}

}  // namespace

void Text::Paint(UIPainter& painter, const Color& tint) const {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    FontLibrary::Get().Require(text);
    auto world = rt->GetWorldCorners();
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (const Vector3& w : world) {
        Vector2 s = UIModule::WorldToScreen(this, w);
        minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    Rect local = rt->rect();
    float scale = local.width > 0 ? (maxX - minX) / local.width : 1.0f;
    // Written as a negated test so that NaN is caught along with zero and negative scales.
    if (!(scale > 0.0f)) scale = 1.0f;
    // Screen y grows upwards but the painter's box starts at the top left, so y is flipped: on a
    // 720 pixel screen, maxY 700 gives a top of 20.
    Rect box(minX, painter.screenHeight() - maxY, maxX - minX, maxY - minY);
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? box.width : 0.0f;
    TextLayout layout = TextLayout::Build(RunsOf(*this, scale), wrap, lineSpacing);
    Color c = drawColor();
    // The caller's tint carries the canvas group alpha, which thereby fades the text.
    c = Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
    layout.Paint(painter, box, alignment, c, verticalOverflow == VerticalWrapMode::Truncate);
}

float Text::preferredWidth() const {
    return TextLayout::Build(RunsOf(*this, 1.0f), 0.0f, lineSpacing).width();
}

// Unlike preferredWidth this wraps at the current rectangle width in Wrap mode, so the rectangle
// must be laid out first. Empty text still measures one line, because Build always closes a last
// one.
float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    float wrap = rt && horizontalOverflow == HorizontalWrapMode::Wrap ? rt->rect().width : 0.0f;
    return TextLayout::Build(RunsOf(*this, 1.0f), wrap, lineSpacing).height();
}

void Text::Reflect(TypeBuilder<Text>& type) {
    FIELDS(text, font, fontSize, fontStyle, alignment, lineSpacing, supportRichText, horizontalOverflow,
           verticalOverflow);
}

REGISTER_ENUM(HorizontalWrapMode, "Wrap", "Overflow");
REGISTER_ENUM(VerticalWrapMode, "Truncate", "Overflow");
REGISTER_COMPONENT(Text, Graphic) {
    Text::Reflect(type);
}
