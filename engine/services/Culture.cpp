/*
 * Turns numbers into text and text into numbers using the decimal and group separators of one
 * current culture. SetCurrent chooses the separators, and the formatting and parsing helpers read
 * them through Current(), so a change affects later calls at once. Formatting first produces plain
 * digits with '.' through std::to_chars, then rounds, groups and joins them with the culture's
 * marks. Parsing goes the other way: it rewrites culture text to the '.' form and hands it to
 * std::from_chars. Format tries a standard format, such as "N2", before a custom pattern, such as
 * "#,##0.00".
 */
#include "engine/services/Culture.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/services/Debug.h"
#include "engine/services/RunState.h"

namespace {

// In UTF-8 these separators take two and three bytes, which is why separators are strings and are
// matched with starts_with, not compared as single characters.
constexpr std::string_view kNoBreakSpace = "\u00a0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202f";

// The default values are the invariant culture: an empty name, '.' for decimals and ',' for
// groups.
struct CultureInfo {
    std::string name;
    std::string decimal = ".";
    std::string group = ",";
};

const RunSlot<CultureInfo> runCulture;

CultureInfo& Current() {
    return *runCulture;
}

struct Separators {
    std::string_view language;
    std::string_view decimal;
    std::string_view group;
};

// Keyed by language alone, so "pt-BR" and "pt-PT" share a row. A language without a row is refused
// by SetCurrent.
constexpr std::array kSeparators{
    Separators{"en", ".", ","},
    Separators{"zh", ".", ","},
    Separators{"ja", ".", ","},
    Separators{"ko", ".", ","},
    Separators{"es", ",", "."},
    Separators{"de", ",", "."},
    Separators{"it", ",", "."},
    Separators{"pt", ",", "."},
    Separators{"nl", ",", "."},
    Separators{"tr", ",", "."},
    Separators{"fr", ",", kNarrowNoBreakSpace},
    Separators{"ru", ",", kNoBreakSpace},
    Separators{"pl", ",", kNoBreakSpace},
};

// A finite non-zero value as 0.DIGITS x 10^scale, digits without trailing zeros.
struct DecimalDigits {
    std::string digits;
    int scale = 0;
};

// `text` is to_chars scientific output of a positive value: "d.ddde+XX".
DecimalDigits FromScientific(std::string_view text) {
    // Traced for 1500: "1.5e+03" gives digits "15" and exponent 3, so scale is 4, meaning 0.15 x
    // 10^4.
    DecimalDigits out;
    std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') out.digits += c;
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars does not accept a leading '+', though it does read '-', so only the plus has
    // to go.
    if (!exponentText.empty() && exponentText[0] == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    out.scale = exponent + 1;
    return out;
}

// Without a precision, to_chars writes the fewest digits that read back to the same value of type
// T. The type matters: 0.1f gives the single digit 1, but widened to double first it would give
// 0.10000000149011612.
template <typename T>
DecimalDigits ShortestDigits(T magnitude) {
    std::array<char, 64> buffer;
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
    return FromScientific(std::string_view(buffer.data(), result.ptr - buffer.data()));
}

// to_chars counts the digits after the mark, hence precision - 1, and precision must be at least
// 1. For 1234.5 with precision 3 it writes "1.23e+03", giving digits "123" and scale 4.
DecimalDigits SignificantDigits(double magnitude, int precision) {
    std::array<char, 64> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                std::chars_format::scientific, precision - 1);
    return FromScientific(std::string_view(buffer.data(), result.ptr - buffer.data()));
}

// The exponent has a sign and at least two digits: 7 gives "E+07", -12 gives "E-12" and 300 gives
// "E+300".
std::string ExponentText(int exponent) {
    std::string out = exponent < 0 ? "E-" : "E+";
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) out += '0';
    return out + digits;
}

// Plain or exponent layout of shortest digits; exponent form when the
// integral part would need more than `maxIntegralDigits` digits.
std::string LayOut(const DecimalDigits& d, int maxIntegralDigits) {
    const std::string& decimal = Current().decimal;
    const int count = static_cast<int>(d.digits.size());
    // With a limit of 7, ten million has scale 8 and becomes "1E+07". At the small end 0.0001 has
    // scale -3 and stays plain, while 0.00001 has scale -4 and becomes "1E-05".
    if (d.scale > maxIntegralDigits || d.scale < -3) {
        std::string out(1, d.digits[0]);
        if (count > 1) out += decimal + d.digits.substr(1);
        // One digit now stands before the mark instead of none, so the exponent is one less than
        // scale.
        return out + ExponentText(d.scale - 1);
    }
    if (d.scale <= 0) return "0" + decimal + std::string(-d.scale, '0') + d.digits;
    // Whole number: digits "12" with scale 4 are filled up to "1200", with no decimal mark.
    if (d.scale >= count) return d.digits + std::string(d.scale - count, '0');
    return d.digits.substr(0, d.scale) + decimal + d.digits.substr(d.scale);
}

const char* NonFiniteText(double value) {
    // NaN must be tested first, because it fails value > 0 and would otherwise come out as
    // "-Infinity".
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

template <typename T>
std::string ShortestText(T value, int maxIntegralDigits) {
    // Infinity and NaN must leave here, since to_chars writes them without the 'e' that
    // FromScientific looks for.
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0) return "0";
    std::string text = LayOut(ShortestDigits(std::fabs(value)), maxIntegralDigits);
    return value < 0 ? "-" + text : text;
}

// True when `magnitude` lies exactly halfway between two numbers of
// `decimals` decimals, i.e. it is odd x 2^-(decimals+1).
bool IsMidpoint(double magnitude, int decimals) {
    // Zero has no odd factor, so the loop below would never end on it.
    if (magnitude == 0) return false;
    int exponent = 0;
    double fraction = std::frexp(magnitude, &exponent);
    // frexp gives a fraction from 0.5 up to 1, so scaling by 2^53 turns all its bits into a whole
    // number. Removing factors of two then leaves odd x 2^power: 2.5 is 5 x 2^-1, a midpoint for 0
    // decimals, and 0.125 is 1 x 2^-3, one for 2 decimals.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int power = exponent - 53;
    while ((mantissa & 1u) == 0) {
        mantissa >>= 1;
        ++power;
    }
    return power == -(decimals + 1);
}

// |value| with exactly `decimals` decimals, '.' as the mark, halves rounded up.
std::string FixedMagnitude(double value, int decimals) {
    double magnitude = std::fabs(value);
    // to_chars rounds an exact tie to the even digit, so 2.5 would give "2". Moving to the next
    // larger double breaks the tie upwards and gives "3". As the sign is already gone, -2.5 rounds
    // to -3.
    if (IsMidpoint(magnitude, decimals))
        magnitude = std::nextafter(magnitude, std::numeric_limits<double>::infinity());
    std::array<char, 512> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr - buffer.data());
}

std::string Grouped(std::string_view integral) {
    const std::string& group = Current().group;
    std::string out;
    const std::size_t n = integral.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes in when the digits left are a multiple of three: "1234567" gets one
        // before the 2 and one before the 5. The i > 0 test prevents a leading one for "123". The
        // input must be bare digits, since a minus sign would be counted as a digit.
        if (i > 0 && (n - i) % 3 == 0) out += group;
        out += integral[i];
    }
    return out;
}

bool IsAllZero(std::string_view digits) {
    return digits.find_first_not_of("0.") == std::string_view::npos;
}

struct NumberParts {
    std::string integral;
    std::string fraction;
};

NumberParts SplitFixed(const std::string& fixed) {
    // Always '.', whatever the culture, because the text comes from FixedMagnitude; the culture's
    // mark is added later by Join.
    std::size_t dot = fixed.find('.');
    if (dot == std::string::npos) return {fixed, ""};
    return {fixed.substr(0, dot), fixed.substr(dot + 1)};
}

std::string Join(bool negative, const std::string& integral, const std::string& fraction) {
    std::string out = negative ? "-" : "";
    out += integral;
    if (!fraction.empty()) out += Current().decimal + fraction;
    return out;
}

std::string FixedText(double value, int decimals, bool grouped) {
    std::string fixed = FixedMagnitude(value, decimals);
    NumberParts parts = SplitFixed(fixed);
    if (grouped) parts.integral = Grouped(parts.integral);
    // The sign is decided after rounding, so -0.004 with 2 decimals gives "0.00" and not "-0.00".
    return Join(value < 0 && !IsAllZero(fixed), parts.integral, parts.fraction);
}

// A standard format: one letter and up to two digits of precision.
struct StandardFormat {
    // Held in lower case, so "N2" and "n2" are the same format. A precision of -1 means none was
    // given, which differs from an explicit 0.
    char letter = 0;
    int precision = -1;
};

std::optional<StandardFormat> ParseStandard(std::string_view format) {
    // Anything that fails here, such as "0.00", is left for ParseCustom. A letter with no meaning
    // still parses, so it is Format that warns about it.
    if (format.empty() || format.size() > 3) return std::nullopt;
    char letter = format[0];
    if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) return std::nullopt;
    StandardFormat out{static_cast<char>(letter | 0x20), -1};
    if (format.size() == 1) return out;
    int precision = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        precision = precision * 10 + (c - '0');
    }
    out.precision = precision;
    return out;
}

// Text outside the placeholders is kept literally in prefix and suffix. The minimum counts come
// from '0' placeholders, and maxFraction counts '0' and '#' together.
struct CustomFormat {
    std::string prefix;
    std::string suffix;
    int minIntegral = 0;
    int minFraction = 0;
    int maxFraction = 0;
    bool grouped = false;
    bool percent = false;
};

bool IsPlaceholder(char c) {
    return c == '0' || c == '#';
}

std::optional<CustomFormat> ParseCustom(std::string_view format) {
    std::size_t first = format.find_first_of("0#");
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t last = format.find_last_of("0#");
    // A leading '.' belongs to the number ("#.##" and ".00").
    if (first > 0 && format[first - 1] == '.') --first;
    // Traced for "#,##0.00 pts": empty prefix, suffix " pts", minIntegral 1, minFraction 2,
    // maxFraction 2 and grouped.
    CustomFormat out;
    out.prefix = format.substr(0, first);
    out.suffix = format.substr(last + 1);
    // The '%' stays in the literal text and is printed from there; the flag only makes ApplyCustom
    // multiply by 100.
    out.percent = out.prefix.find('%') != std::string::npos || out.suffix.find('%') != std::string::npos;
    bool inFraction = false;
    for (char c : format.substr(first, last + 1 - first)) {
        if (c == '.') {
            if (inFraction) return std::nullopt;
            inFraction = true;
        } else if (c == ',') {
            // A comma anywhere before the point turns on grouping by three; its position has no
            // effect, and one after the point is ignored.
            out.grouped = out.grouped || !inFraction;
        } else if (IsPlaceholder(c)) {
            if (!inFraction && c == '0') ++out.minIntegral;
            if (inFraction && c == '0') ++out.minFraction;
            if (inFraction) ++out.maxFraction;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::string ApplyCustom(double value, const CustomFormat& format) {
    // Must happen before rounding: 0.125 with "0.0%" becomes 12.5 and then "12.5%".
    if (format.percent) value *= 100.0;
    std::string fixed = FixedMagnitude(value, format.maxFraction);
    NumberParts parts = SplitFixed(fixed);
    // Removes only the digits that '#' made optional: 1.5 with "0.0##" goes from "1.500" to "1.5".
    while (static_cast<int>(parts.fraction.size()) > format.minFraction && parts.fraction.back() == '0')
        parts.fraction.pop_back();
    std::size_t nonZero = parts.integral.find_first_not_of('0');
    // Drops the zero that to_chars writes before the mark, so 0.5 with "#.##" gives ".5"; the
    // padding below puts back as many zeros as the pattern demands. Zero with "#" therefore gives
    // empty text.
    parts.integral = nonZero == std::string::npos ? "" : parts.integral.substr(nonZero);
    if (static_cast<int>(parts.integral.size()) < format.minIntegral)
        parts.integral.insert(0, format.minIntegral - parts.integral.size(), '0');
    // Grouping follows padding so that the added zeros are grouped too: 7 with "0,000" gives
    // "0,007".
    if (format.grouped) parts.integral = Grouped(parts.integral);
    bool negative = value < 0 && !IsAllZero(fixed);
    return format.prefix + Join(negative, parts.integral, parts.fraction) + format.suffix;
}

void WarnUnknownFormat(std::string_view format) {
    Debug::LogWarning("Culture: unknown number format \"" + std::string(format) + "\"");
}

std::string PaddedInteger(long long value, int width) {
    std::string digits = std::to_string(value);
    bool negative = value < 0;
    // Removing the sign from the text avoids negating the value, which would overflow for the
    // smallest long long. The width then counts digits only, so -7 with width 3 gives "-007".
    if (negative) digits.erase(0, 1);
    // The cast keeps the comparison signed, so a width of -1, meaning no precision, adds nothing.
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string_view Trimmed(std::string_view text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end + 1 - begin);
}

// Rewrites culture text into the '.'-marked form from_chars reads.
std::string Canonical(std::string_view text) {
    // With ',' for decimals and '.' for groups, "1.234,5" becomes "1234.5". Group separators are
    // dropped wherever they stand between the first character and the decimal mark, without
    // checking for threes, so "1.5" reads as 15 there.
    const std::string& decimal = Current().decimal;
    const std::string& group = Current().group;
    std::string out;
    bool seenDecimal = false;
    for (std::size_t i = 0; i < text.size();) {
        std::string_view rest = text.substr(i);
        if (!seenDecimal && rest.starts_with(decimal)) {
            out += '.';
            seenDecimal = true;
            i += decimal.size();
        } else if (!seenDecimal && !out.empty() && rest.starts_with(group)) {
            i += group.size();
        } else {
            // Everything else is copied unchanged, including a leading group separator or one
            // after the decimal mark, so that ParseNumber can refuse the text.
            out += text[i++];
        }
    }
    return out;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    bool negative = false;
    // The sign is taken off here because from_chars refuses '+', and so that it also applies to
    // the infinity names below.
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    constexpr T kInfinity = std::numeric_limits<T>::infinity();
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity" || text == "\u221e") return negative ? -kInfinity : kInfinity;
    std::string canonical = Canonical(text);
    // from_chars would also accept a second '-' and words such as "inf" or "nan", so the first
    // character has to be a digit or the mark.
    if (canonical.empty() || !(std::isdigit(static_cast<unsigned char>(canonical[0])) || canonical[0] == '.'))
        return std::nullopt;
    T value = 0;
    const char* end = canonical.data() + canonical.size();
    auto result = std::from_chars(canonical.data(), end, value, std::chars_format::general);
    // The whole text must be used, so "12abc" is refused, and so is a value out of range for T.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

bool Culture::SetCurrent(std::string_view name) {
    CultureInfo& culture = Current();
    // Both spellings store an empty name, so current() returns "" after either.
    if (name.empty() || name == "invariant") {
        culture = CultureInfo{};
        return true;
    }
    // Cuts at the first '-' or '_'; without one, find_first_of returns npos and the whole name is
    // the language. The comparison below is case-sensitive, so "DE" is not found.
    std::string_view language = name.substr(0, name.find_first_of("-_"));
    for (const Separators& entry : kSeparators) {
        if (entry.language != language) continue;
        // Keeps the full name, such as "pt-BR", for current(). The new value is complete before it
        // replaces the old one, so name may point into the current culture's own name.
        culture = CultureInfo{std::string(name), std::string(entry.decimal), std::string(entry.group)};
        return true;
    }
    Debug::LogWarning("Culture: unknown culture \"" + std::string(name) + "\"; keeping \"" + culture.name +
                      "\"");
    return false;
}

// This and the two separator getters return references into the shared culture, so a later
// SetCurrent changes what they show; copy the string to keep it.
const std::string& Culture::current() {
    return Current().name;
}

const std::string& Culture::decimalSeparator() {
    return Current().decimal;
}

const std::string& Culture::groupSeparator() {
    return Current().group;
}

std::string Culture::ToString(float value) {
    // Up to 7 integral digits stay plain: 1234567 is written out, while 10000000 becomes "1E+07".
    // The double version does the same with 15.
    return ShortestText(value, 7);
}

std::string Culture::ToString(double value) {
    return ShortestText(value, 15);
}

std::string Culture::IntegerToString(long long value) {
    return std::to_string(value);
}

std::string Culture::Format(double value, std::string_view format) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // A short format starting with a letter is taken as standard even if it holds a placeholder:
    // "x0" gives a warning, not an "x" prefix.
    if (std::optional<StandardFormat> standard = ParseStandard(format)) {
        int precision = standard->precision;
        switch (standard->letter) {
            case 'n':
                return FixedText(value, precision < 0 ? 2 : precision, true);
            case 'f':
                return FixedText(value, precision < 0 ? 2 : precision, false);
            case 'r':
                return ToString(value);
            case 'g': {
                // SignificantDigits needs a precision of at least 1, so "G" and "G0" use the
                // shortest form.
                if (precision <= 0 || value == 0) return ToString(value);
                // Appended rather than added to a literal, which GCC 12 misreads as an overlapping copy.
                std::string text(value < 0 ? 1 : 0, '-');
                text += LayOut(SignificantDigits(std::fabs(value), precision), precision);
                return text;
            }
            case 'd':
                // The limit lies just below the largest long long, about 9.22e18, so the cast
                // cannot overflow. FormatInteger handles 'd' itself and does not call back here.
                if (value == std::trunc(value) && std::fabs(value) < 9.2e18)
                    return FormatInteger(static_cast<long long>(value), format);
                Debug::LogWarning("Culture: format \"" + std::string(format) + "\" needs a whole number");
                return ToString(value);
        }
        WarnUnknownFormat(format);
        return ToString(value);
    }
    if (format.empty()) return ToString(value);
    if (std::optional<CustomFormat> custom = ParseCustom(format)) return ApplyCustom(value, *custom);
    WarnUnknownFormat(format);
    return ToString(value);
}

std::string Culture::FormatInteger(long long value, std::string_view format) {
    std::optional<StandardFormat> standard = ParseStandard(format);
    // The precision is ignored for these letters, so an integer keeps all its digits even with
    // "G3".
    if (format.empty() || (standard && (standard->letter == 'g' || standard->letter == 'r')))
        return IntegerToString(value);
    if (standard && standard->letter == 'd') return PaddedInteger(value, standard->precision);
    if (standard && (standard->letter == 'n' || standard->letter == 'f')) {
        // Works on the integer's own digits, since a double cannot hold every whole number above
        // 2^53. The decimals are plain zeros: 1234 with "N" gives "1,234.00" in the invariant
        // culture.
        std::string digits = std::to_string(value);
        bool negative = value < 0;
        if (negative) digits.erase(0, 1);
        if (standard->letter == 'n') digits = Grouped(digits);
        int decimals = standard->precision < 0 ? 2 : standard->precision;
        return Join(negative, digits, std::string(decimals, '0'));
    }
    // Custom patterns and unknown letters go through double, which is exact for whole numbers up
    // to 2^53.
    return Format(static_cast<double>(value), format);
}

std::optional<double> Culture::ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

// Reads straight into a float, so the value is rounded once and not first to double and then
// again.
std::optional<float> Culture::ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
