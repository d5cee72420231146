/*
 * Checks the markup parser through a table of inputs with the runs they should give, then colour
 * parsing and tag stripping on their own. The table covers nesting, bad values, stray or unclosed
 * tags and lone brackets, so it records what is shown as text as well as what is styled.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace {

// The defaults match the base look used in the test below, so a case names just what its tags
// change.
struct RunSpec {
    std::string text;
    bool bold = false;
    bool italic = false;
    Color color = Color::white;
    float size = 10.0f;
};

struct ParseCase {
    const char* name;
    const char* input;
    std::vector<RunSpec> runs;
};

const Color kRed(1, 0, 0, 1);
const Color kYellow(1, 1, 0, 1);
const Color kHex(0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1.0f);

// PrintToString quotes and escapes the input, which keeps a line break inside it readable in the
// test output.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name << ": " << ::testing::PrintToString(std::string(c.input)) << " in " << c.runs.size()
        << (c.runs.size() == 1 ? " run" : " runs");
}

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoRuns) {
    TextRun base;
    // Differs from TextRun's own default of 14, so a run that did not take its size from the base
    // would fail.
    base.size = 10.0f;
    base.color = Color::white;
    auto runs = RichText::Parse(GetParam().input, base);
    const auto& expected = GetParam().runs;
    // Stops the test on a wrong count, since the loop indexes both lists by the same position.
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].text) << "run " << i;
        EXPECT_EQ(runs[i].bold, expected[i].bold) << "run " << i;
        EXPECT_EQ(runs[i].italic, expected[i].italic) << "run " << i;
        EXPECT_EQ(runs[i].color, expected[i].color) << "run " << i;
        EXPECT_FLOAT_EQ(runs[i].size, expected[i].size) << "run " << i;
    }
}

// Text around a refused tag has the same look as the tag itself, so UnknownTagShown and
// BadColourShown expect one joined run. In BadColourShown the closing tag is shown too, because
// the refused opening tag left nothing to close.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        ParseCase{"Plain", "hello", {{"hello"}}},
        ParseCase{"Colour", "a<color=yellow>b</color>c", {{"a"}, {"b", false, false, kYellow}, {"c"}}},
        ParseCase{"HexColour", "<color=#123456>x</color>", {{"x", false, false, kHex}}},
        ParseCase{"QuotedColour", "<color=\"red\">x</color>", {{"x", false, false, kRed}}},
        ParseCase{"Nested",
                  "<b>a<i>b<color=red>c</color></i></b>d",
                  {{"a", true}, {"b", true, true}, {"c", true, true, kRed}, {"d"}}},
        ParseCase{"Size", "<size=20>big</size>small", {{"big", false, false, Color::white, 20}, {"small"}}},
        ParseCase{"NewlineKept", "<color=red>1\n2</color>", {{"1\n2", false, false, kRed}}},
        ParseCase{"UnknownTagShown", "<u>x</u>", {{"<u>x</u>"}}},
        ParseCase{"BadColourShown", "<color=nope>x</color>", {{"<color=nope>x</color>"}}},
        ParseCase{"BadSizeShown", "<size=big>x", {{"<size=big>x"}}},
        ParseCase{"UnclosedLastsToTheEnd", "a<b>bc", {{"a"}, {"bc", true}}},
        ParseCase{"StrayClosingShown", "a</b>c", {{"a</b>c"}}},
        ParseCase{"LoneBracket", "3 < 4 and <b>5</b>", {{"3 < 4 and "}, {"5", true}}},
        ParseCase{"ClosingOuterClosesInner", "<b><i>x</b>y", {{"x", true, true}, {"y"}}},
        ParseCase{"Unterminated", "a<color=red", {{"a<color=red"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, ParsesColourForms) {
    struct Case {
        const char* text;
        bool ok;
        Color expected;
    };
    // "#12345" fails on its length and "#gg0000" on its digits. The alpha byte 80 is hexadecimal,
    // hence 128 / 255.
    for (Case c :
         {Case{"red", true, Color(1, 0, 0, 1)}, Case{"YELLOW", true, Color(1, 1, 0, 1)},
          Case{"#ff000080", true, Color(1, 0, 0, 128 / 255.0f)}, Case{"#f00", true, Color(1, 0, 0, 1)},
          Case{"#12345", false, {}}, Case{"#gg0000", false, {}}, Case{"", false, {}}}) {
        Color out;
        EXPECT_EQ(RichText::ParseColor(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.expected) << c.text;
        }
    }
}

// The unknown <x> survives and the spaces between tags are kept.
TEST(RichText, StripTagsKeepsUnknownOnes) {
    EXPECT_EQ(RichText::StripTags("<b>Hi</b> <color=red>there</color> <x>"), "Hi there <x>");
}

}  // namespace
