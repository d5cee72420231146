/*
 * Pins down the exact text that number formatting and parsing give, mostly under a Spanish culture
 * and the invariant one. A table of values and formats drives the general cases; further tests
 * cover integers, shortest round-trip text, parsing, fallbacks and other separators. The culture
 * is shared state, so each test sets the one it needs before it formats or parses.
 */
#include "engine/services/Culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/services/LogCapture.h"
#include "engine/services/RunState.h"

namespace {

// Each case is a run of its own, so the culture a case sets goes with it.
class CultureTest : public testing::Test {
  protected:
    RunState run_;
};

// One row: the same value and format must give `spanish` under es-ES and `invariant` under the
// empty name.
struct FormatCase {
    double value;
    const char* format;
    const char* spanish;
    const char* invariant;
};

// The values are stored as double, so whole numbers such as 5500 also take the floating-point
// overload of Format here. In the percent row 0.256 is scaled to 25.6 and then rounds to 26.
const FormatCase kFormatCases[] = {
    {5500, "n0", "5.500", "5,500"},
    {1234, "n0", "1.234", "1,234"},
    {999, "n0", "999", "999"},
    {1234567, "n0", "1.234.567", "1,234,567"},
    {-5500, "n0", "-5.500", "-5,500"},
    {1e21, "n0", "1.000.000.000.000.000.000.000", "1,000,000,000,000,000,000,000"},
    // Midpoints go away from zero, unlike the halves-to-even of Mathf::Round.
    {0.5, "n0", "1", "1"},
    {2.5, "n0", "3", "3"},
    {-2.5, "n0", "-3", "-3"},
    {1499.5, "n0", "1.500", "1,500"},
    {2.4999, "n0", "2", "2"},
    {-0.4, "n0", "0", "0"},
    {1234.5678, "n2", "1.234,57", "1,234.57"},
    {1234.5, "n", "1.234,50", "1,234.50"},
    {0.125, "f2", "0,13", "0.13"},
    // 1.005 is stored a little below the midpoint.
    {1.005, "f2", "1,00", "1.00"},
    {-0.001, "f2", "0,00", "0.00"},
    {1234.5, "f0", "1235", "1235"},
    {1234.5, "F1", "1234,5", "1234.5"},
    {7, "D2", "07", "07"},
    {-7, "d3", "-007", "-007"},
    {123, "D2", "123", "123"},
    {3.14159, "0.00", "3,14", "3.14"},
    {2, "0.0", "2,0", "2.0"},
    {2.5, "0", "3", "3"},
    {0.5, "#.##", ",5", ".5"},
    {1234567.891, "#,##0.0", "1.234.567,9", "1,234,567.9"},
    {12.5, "0.0 km", "12,5 km", "12.5 km"},
    {0.256, "0%", "26%", "26%"},
    {1234.5678, "g3", "1,23E+03", "1.23E+03"},
    {2.3, "", "2,3", "2.3"},
    {std::numeric_limits<double>::quiet_NaN(), "n0", "NaN", "NaN"},
    {std::numeric_limits<double>::infinity(), "f2", "Infinity", "Infinity"},
    {-std::numeric_limits<double>::infinity(), "0.0", "-Infinity", "-Infinity"},
};

}  // namespace

TEST_F(CultureTest, FormatsInSpanishAndInvariant) {
    for (const FormatCase& c : kFormatCases) {
        // Switching inside the loop checks both cultures for a row before the next one; the
        // streamed value and format name the row that failed.
        Culture::SetCurrent("es-ES");
        EXPECT_EQ(Culture::Format(c.value, c.format), c.spanish) << c.value << " as " << c.format;
        Culture::SetCurrent("");
        EXPECT_EQ(Culture::Format(c.value, c.format), c.invariant) << c.value << " as " << c.format;
    }
}

TEST_F(CultureTest, FormatsIntegersWithoutGoingThroughFloatingPoint) {
    Culture::SetCurrent("es-ES");
    EXPECT_EQ(Culture::Format(5500, "n0"), "5.500");
    EXPECT_EQ(Culture::Format(5500, "n2"), "5.500,00");
    // This is 2^53 + 1, which a double cannot hold: a detour through double would end in 992.
    EXPECT_EQ(Culture::Format(9007199254740993LL, "n0"), "9.007.199.254.740.993");
    // The width counts digits only, so the minus sign comes on top of the four.
    EXPECT_EQ(Culture::Format(-42, "D4"), "-0042");
    // An unsigned argument picks the integral template too, and "f1" still adds its decimal place.
    EXPECT_EQ(Culture::Format(42u, "f1"), "42,0");
    EXPECT_EQ(Culture::ToString(-3), "-3");
}

TEST_F(CultureTest, FloatTextIsTheShortestThatReadsBack) {
    struct Case {
        float value;
        const char* spanish;
    };
    // Two rows sit either side of the switch to exponent form: 1234567 has seven integral digits
    // and stays plain, 16777216 has eight and does not.
    const Case cases[] = {
        {23 * 0.1f, "2,3"},
        {0.1f, "0,1"},
        {5.0f, "5"},
        {-3.0f, "-3"},
        {-2.5f, "-2,5"},
        {-0.0f, "0"},
        {0.0001f, "0,0001"},
        {1e-7f, "1E-07"},
        {1.5e-7f, "1,5E-07"},
        {1234567.0f, "1234567"},
        {16777216.0f, "1,6777216E+07"},
        {3.4028235e38f, "3,4028235E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    Culture::SetCurrent("es-ES");
    for (const Case& c : cases) {
        EXPECT_EQ(Culture::ToString(c.value), c.spanish) << c.value;
        // NaN never equals itself, so only finite values are read back. Negative zero prints as
        // "0" and still passes, since 0 and -0 compare equal.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(Culture::ParseFloat(Culture::ToString(c.value)), c.value);
        }
    }
}

TEST_F(CultureTest, DoubleTextUsesDoublePrecision) {
    Culture::SetCurrent("es-ES");
    EXPECT_EQ(Culture::ToString(0.1), "0,1");
    // Widening 0.1f keeps the float's rounding error, and double precision makes it visible.
    EXPECT_EQ(Culture::ToString(static_cast<double>(0.1f)), "0,10000000149011612");
    EXPECT_EQ(Culture::ToString(123456789012345.0), "123456789012345");
    // 1e15 has sixteen integral digits, one more than the plain form allows.
    EXPECT_EQ(Culture::ToString(1e15), "1E+15");
    EXPECT_EQ(Culture::ToString(-1e-7), "-1E-07");
    Culture::SetCurrent("invariant");
    EXPECT_EQ(Culture::ToString(23 * 0.1f), "2.3");
    // The sum is not the double nearest to 0.3, so a shorter text would read back as another
    // value.
    EXPECT_EQ(Culture::ToString(0.1 + 0.2), "0.30000000000000004");
}

TEST_F(CultureTest, ParsesTheCurrentCulturesText) {
    Culture::SetCurrent("es-ES");
    EXPECT_EQ(Culture::ParseDouble("2,3"), 2.3);
    // Outer spaces are skipped and the point is a group mark here, so this is 5500 and not 5.5.
    EXPECT_EQ(Culture::ParseDouble(" 5.500 "), 5500.0);
    EXPECT_EQ(Culture::ParseDouble("-1.234,5"), -1234.5);
    EXPECT_EQ(Culture::ParseDouble("1,5E-07"), 1.5e-7);
    EXPECT_EQ(Culture::ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
    // Text is refused whole: "2,3x" gives nullopt rather than the 2.3 at its start, and a lone
    // separator has no digits.
    for (const char* bad : {"", "abc", "2,3x", "--5", "+-1", ","})
        EXPECT_EQ(Culture::ParseDouble(bad), std::nullopt) << bad;
    Culture::SetCurrent("");
    EXPECT_EQ(Culture::ParseDouble("2.3"), 2.3);
    EXPECT_EQ(Culture::ParseDouble("1,234.5"), 1234.5);
}

TEST_F(CultureTest, UnknownCultureOrFormatWarnsAndKeepsWorking) {
    Culture::SetCurrent("es-ES");
    LogCapture capture;
    EXPECT_FALSE(Culture::SetCurrent("xx-YY"));
    EXPECT_EQ(Culture::current(), "es-ES");
    EXPECT_EQ(Culture::Format(2.5, "q"), "2,5");
    EXPECT_EQ(Culture::Format(2.5, "D2"), "2,5");
    // One warning comes from the refused culture and one from each format: "q" is unknown, and
    // "D2" does not fit a value with a fraction.
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 3u);
}

TEST_F(CultureTest, OtherCulturesUseTheirMarks) {
    Culture::SetCurrent("de-DE");
    // 5500.25 is exact in binary, so this is a true midpoint and goes up to 5500.3.
    EXPECT_EQ(Culture::Format(5500.25, "n1"), "5.500,3");
    Culture::SetCurrent("ru-RU");
    EXPECT_EQ(Culture::Format(5500, "n0"), "5\u00a0500");
    EXPECT_EQ(Culture::ParseDouble("5\u00a0500,5"), 5500.5);
    Culture::SetCurrent("en-US");
    EXPECT_EQ(Culture::Format(5500.25, "n1"), "5,500.3");
}
