#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

// Number text in the current culture, done by our own formatter so that the
// process C locale never changes. The invariant culture ("") is the default.
//
// Choices worth knowing:
// - ToString(float/double) gives the shortest text that reads back to the same
//   value; past 7 (float) or 15 (double) integral digits, and below 1e-5, it
//   switches to exponent form ("1E-07", "1,5E+20").
// - "n", "f" and custom formats round midpoints away from zero on the exact
//   binary value (2.5 -> "3", 1.005 is below the midpoint -> "1.00").
// - A result that rounds to zero shows no minus sign ("-0.001" in "f2" is "0.00").
// - NaN and infinities read "NaN", "Infinity" and "-Infinity" in every culture.
class Culture {
  public:
    // Known cultures by language: es, de, it, pt, nl, tr (',' and '.'), fr, ru, pl
    // (',' and a no-break space), en, zh, ja, ko ('.' and ','); "" or "invariant" is
    // the invariant culture. An unknown name is refused with a warning.
    static bool SetCurrent(std::string_view name);
    static const std::string& current();
    static const std::string& decimalSeparator();
    static const std::string& groupSeparator();

    static std::string ToString(float value);
    static std::string ToString(double value);
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string ToString(T value) {
        return IntegerToString(static_cast<long long>(value));
    }

    // Standard formats: "n0".."n99" (grouped), "f0".."f99", "d2" (zero-padded
    // integers), "g"/"r"/"" (as ToString), "g3" (significant digits) and custom
    // patterns of '0', '#', ',' and '.' with literal text around them ("0.0",
    // "#,##0", "0.00 km", "0%"). An unknown format logs a warning and falls back to ToString.
    static std::string Format(double value, std::string_view format);
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string Format(T value, std::string_view format) {
        return FormatInteger(static_cast<long long>(value), format);
    }

    // Reads a number written in the current culture (group marks allowed in the
    // integral part); nullopt when the text is not a number.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);

  private:
    static std::string IntegerToString(long long value);
    static std::string FormatInteger(long long value, std::string_view format);
};
