#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

class UIPainter;

// Text broken into lines: at '\n', and at spaces or between CJK characters
// when a line would pass the wrap width. Positions are in pixels from the top
// left of the text block.
class TextLayout {
  public:
    struct Piece {
        TextRun run;
        float x = 0.0f;
        float width = 0.0f;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.0f;
        float height = 0.0f;
        float y = 0.0f;     // top of the line
        float size = 0.0f;  // largest text size on it
    };

    // `wrapWidth` <= 0 keeps each paragraph on one line.
    static TextLayout Build(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing = 1.0f);
    static float MeasureWidth(const TextRun& look, std::string_view text);
    static float LineHeight(float size);

    const std::vector<Line>& lines() const { return lines_; }
    float width() const { return width_; }
    float height() const { return height_; }
    // All the text of one line, for tests and look-ups.
    std::string LineText(size_t index) const;

    // Draws the block inside `box` (screen pixels, origin top left as ImGui has
    // it), aligned by `anchor`, with each piece's colour times `tint`; lines
    // past the bottom are dropped when `clip` is set.
    void Paint(UIPainter& painter, const Rect& box, TextAnchor anchor, const Color& tint, bool clip) const;

  private:
    std::vector<Line> lines_;
    float width_ = 0.0f;
    float height_ = 0.0f;
};
