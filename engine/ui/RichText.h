#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

// A stretch of text with one look.
struct TextRun {
    std::string text;
    Color color;
    float size = 14.0f;
    bool bold = false;
    bool italic = false;
};

// Splits marked-up text into runs. Tags: <b>, <i>, <color=name|#rrggbb|#rrggbbaa>,
// <size=n>, each closed by </b>, </i>, </color>, </size>. Tags nest; a tag still
// open at the end lasts to the end; a closing tag that matches nothing open, an
// unknown tag or a tag with a bad value is shown as text.
class RichText {
  public:
    static std::vector<TextRun> Parse(std::string_view text, const TextRun& base);
    // Runs of plain text (no markup) with the base look.
    static std::vector<TextRun> Plain(std::string_view text, const TextRun& base);
    // Named colours (red, yellow, lightblue, …) and #rgb hex forms.
    static bool ParseColor(std::string_view value, Color& out);
    // The text with the recognised tags taken out.
    static std::string StripTags(std::string_view text);
};
