/*
 * Breaks styled runs of text into positioned lines and draws them aligned in a box. Split cuts the
 * runs into unbreakable atoms, Build measures these and fills lines from left to right, and Paint
 * walks the finished lines. Widths and heights come from the FontLibrary faces, so the fonts have
 * to be built before a layout is. Lines hold positions relative to the block, which lets Paint add
 * the box and alignment offsets without laying out again.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cfloat>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/UIPainter.h"
#include "imgui.h"

namespace {

// The last range takes in full-width punctuation, so a line can also begin with it. Code points
// above 0xFFFF match nothing here and are treated as parts of words.
bool IsCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// A piece of one run that cannot be broken inside.
struct Atom {
    size_t run;
    std::string text;
    bool space = false;
    bool newline = false;
    bool breakAfter = false;  // a line may end after it (CJK)
    float width = 0.0f;
};

// An atom never spans two runs, so each has one look. "Hi 你好" in one run gives "Hi", " ", "你" and
// "好".
std::vector<Atom> Split(const std::vector<TextRun>& runs) {
    std::vector<Atom> atoms;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        size_t i = 0;
        while (i < s.size()) {
            size_t start = i;
            uint32_t c = DecodeUtf8(s, i);
            Atom a{r, s.substr(start, i - start)};
            a.newline = c == '\n';
            a.space = c == ' ' || c == '\t';
            bool cjk = IsCjk(c);
            if (!a.newline && !a.space && !cjk) {
                // Extend a word up to the next space, newline or CJK character.
                while (i < s.size()) {
                    // Decodes ahead on a copy of the index, so the character that ends the word is
                    // left for the next atom.
                    size_t k = i;
                    uint32_t d = DecodeUtf8(s, k);
                    if (d == ' ' || d == '\t' || d == '\n' || d == '\r' || IsCjk(d)) break;
                    i = k;
                }
                a.text = s.substr(start, i - start);
            }
            if (c == '\r') continue;
            a.breakAfter = cjk;
            atoms.push_back(std::move(a));
        }
    }
    return atoms;
}

}  // namespace

float TextLayout::MeasureWidth(const TextRun& look, std::string_view text) {
    // A default string_view has a null data pointer, so empty text must not reach ImGui.
    if (text.empty()) return 0.0f;
    ImFont* font = FontLibrary::Get().Face(look.bold, look.italic);
    return font->CalcTextSizeA(look.size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

// Uses the regular face for every style, so bold or italic text does not change the line pitch.
// ImGui's Descent is negative, which is why subtracting it adds to the height.
float TextLayout::LineHeight(float size) {
    ImFont* font = FontLibrary::Get().Face(false, false);
    float ratio = font->FontSize > 0 ? (font->Ascent - font->Descent) / font->FontSize : 1.15f;
    return size * ratio;
}

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing) {
    TextLayout layout;
    std::vector<Atom> atoms = Split(runs);
    for (Atom& a : atoms)
        if (!a.newline) a.width = MeasureWidth(runs[a.run], a.text);

    float baseSize = runs.empty() ? 14.0f : runs.front().size;
    Line line;
    float lineSize = 0.0f;
    // Closes the current line and stacks it under the earlier ones. `force` marks the end of a
    // paragraph or of the text, where trailing spaces keep their width. A line with no atoms takes
    // baseSize, so a blank line still has height.
    auto finish = [&](bool force) {
        // Spaces at the end of a wrapped line take no room.
        while (!force && !line.pieces.empty() && line.pieces.back().run.text == " ") {
            line.width -= line.pieces.back().width;
            line.pieces.pop_back();
        }
        float size = lineSize > 0 ? lineSize : baseSize;
        line.size = size;
        line.height = LineHeight(size) * lineSpacing;
        line.y = layout.height_;
        layout.height_ += line.height;
        layout.width_ = std::max(layout.width_, line.width);
        layout.lines_.push_back(std::move(line));
        line = Line();
        lineSize = 0.0f;
    };
    // Appends an atom, merging it into the last piece when the look is the same. Spaces stay
    // separate pieces so that finish can trim them and Paint can skip them.
    auto place = [&](const Atom& a) {
        const TextRun& look = runs[a.run];
        lineSize = std::max(lineSize, look.size);
        if (!line.pieces.empty()) {
            Piece& last = line.pieces.back();
            bool sameLook = last.run.color == look.color && last.run.size == look.size &&
                            last.run.bold == look.bold && last.run.italic == look.italic;
            if (sameLook && !a.space && last.run.text != " ") {
                last.run.text += a.text;
                last.width += a.width;
                line.width += a.width;
                return;
            }
        }
        Piece p{look, line.width, a.width};
        // The copied run still holds its whole text, so it is replaced by this atom's; a tab
        // becomes " " but keeps its measured width.
        p.run.text = a.space ? std::string(" ") : a.text;
        line.pieces.push_back(std::move(p));
        line.width += a.width;
    };
    for (size_t i = 0; i < atoms.size(); ++i) {
        const Atom& a = atoms[i];
        if (a.newline) {
            finish(true);
            continue;
        }
        // With wrapWidth 100, a line at 85 and a word of 30, 115 is too wide and the word starts a
        // new line. A word wider than wrapWidth is not split but runs past the edge; the 0.01
        // absorbs rounding in the summed widths.
        if (wrapWidth > 0 && !a.space && !line.pieces.empty() && line.width + a.width > wrapWidth + 0.01f) {
            finish(false);
        }
        // When wrapping, spaces straight after a '\n' are dropped, so only the first line can keep
        // an indent.
        if (a.space && line.pieces.empty() && !layout.lines_.empty() && wrapWidth > 0) continue;
        place(a);
    }
    finish(true);
    return layout;
}

std::string TextLayout::LineText(size_t index) const {
    std::string out;
    if (index < lines_.size())
        for (const Piece& p : lines_[index].pieces) out += p.run.text;
    return out;
}

void TextLayout::Paint(UIPainter& painter, const Rect& box, TextAnchor anchor, const Color& tint,
                       bool clip) const {
    int row = AnchorRow(anchor), column = AnchorColumn(anchor);
    // Row 0, 1 or 2 takes none, half or all of the spare height: a 40 pixel block in a 100 pixel
    // box starts 0, 30 or 60 down. A block taller than its box gives a negative offset for the
    // middle and lower rows.
    float top = box.y + (box.height - height_) * 0.5f * row;
    for (const Line& line : lines_) {
        float y = top + line.y;
        // The first line is drawn even if it does not fit, so a low box still shows something.
        if (clip && y + line.height > box.y + box.height + 0.5f && &line != &lines_.front()) break;
        float x = box.x + (box.width - line.width) * 0.5f * column;
        for (const Piece& p : line.pieces) {
            if (p.run.text == " ") continue;
            Color c(p.run.color.r * tint.r, p.run.color.g * tint.g, p.run.color.b * tint.b,
                    p.run.color.a * tint.a);
            // Smaller runs sit on the line's baseline.
            float drop = (LineHeight(line.size) - LineHeight(p.run.size)) * 0.8f;
            // With a height ratio of 1, a 20 pixel run on a 40 pixel line moves down (40 - 20) *
            // 0.8 = 16.
            painter.Text(p.run, Vector2(x + p.x, y + std::max(0.0f, drop)), c);
        }
    }
}
