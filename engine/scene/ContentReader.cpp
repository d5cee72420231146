/*
 * Turns text and files into JSON documents and checks a value's type before handing it over, so
 * bad input ends in false or an empty result. The static functions do the work: ReadFile feeds
 * Parse, and the conversions set `out` only on success. The instance functions wrap them and pass
 * failures to Error, which puts the file name first and counts. That count lasts as long as the
 * reader, so use one reader per file; its destructor logs how many problems went unlisted.
 */
#include "engine/scene/ContentReader.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/services/Debug.h"

using nlohmann::json;

namespace {

// Long enough to recognise a value, short enough to keep an error on one line.
constexpr size_t kDescribedTextLength = 40;

// Listens to a parse that already failed only to learn where and why.
class FaultFinder : public nlohmann::json_sax<json> {
  public:
    // Stays empty until parse_error runs; Parse then falls back to "unreadable".
    std::string message;

    // The value callbacks return true because false would stop the parse before it reaches the
    // fault.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& fault) override {
        message = fault.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix: it means nothing to an author.
        if (auto end = message.find("] ");
            message.rfind("[json.exception", 0) == 0 && end != std::string::npos)
            message.erase(0, end + 2);
        // False ends the parse, so the message describes the first fault.
        return false;
    }
};

}  // namespace

ContentReader::ContentReader(std::string file) : file_(std::move(file)) {}

ContentReader::~ContentReader() {
    // After 53 errors, Error has printed 50 and this line reports the other 3.
    if (errors_ > kMaxErrors)
        Debug::LogError(file_ + ": " + std::to_string(errors_ - kMaxErrors) + " more problems not listed");
}

void ContentReader::Error(std::string_view object, std::string_view field, std::string_view problem) {
    // Counts before testing the limit, so unprinted errors still reach the destructor's total.
    if (++errors_ > kMaxErrors) return;
    std::string text = file_;
    text += ": ";
    // With an object but no field the text reads "file: object: problem".
    if (!object.empty()) {
        text += object;
        text += field.empty() ? ": " : ", ";
    }
    if (!field.empty()) {
        text += field;
        text += ": ";
    }
    text += problem;
    Debug::LogError(text);
}

std::optional<json> ContentReader::ReadFile() {
    std::string error;
    auto doc = ReadFile(file_, error);
    if (!doc) Error(error);
    return doc;
}

std::optional<json> ContentReader::Parse(std::string_view text) {
    std::string error;
    auto doc = Parse(text, error);
    if (!doc) Error(error);
    return doc;
}

bool ContentReader::IsFile(const std::string& path) {
    std::error_code fault;
    return std::filesystem::is_regular_file(path, fault);
}

std::optional<json> ContentReader::ReadFile(const std::string& path, std::string& error) {
    // Checked first because on some platforms a directory opens as a stream and fails only when
    // read.
    if (!IsFile(path)) {
        error = "cannot open the file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    // An empty file sets the fail bit on `buffer`, not on `in`, so it passes the check below and
    // Parse refuses it as not JSON.
    buffer << in.rdbuf();
    if (!in) {
        error = "cannot read the file";
        return std::nullopt;
    }
    return Parse(buffer.str(), error);
}

std::optional<json> ContentReader::Parse(std::string_view text, std::string& error) {
    constexpr bool kAllowExceptions = false;
    constexpr bool kIgnoreComments = true;
    json doc = json::parse(text.begin(), text.end(), nullptr, kAllowExceptions, kIgnoreComments);
    // A refused text gives a discarded value, which is not the same as null: the text "null" is a
    // valid document.
    if (!doc.is_discarded()) return doc;
    FaultFinder finder;
    // The first parse gives no reason, so bad text is read a second time. Both passes need the
    // same comment setting, or a permitted comment would be named as the fault.
    json::sax_parse(text.begin(), text.end(), &finder, json::input_format_t::json, true, kIgnoreComments);
    error = "not valid JSON: " + (finder.message.empty() ? std::string("unreadable") : finder.message);
    return std::nullopt;
}

bool ContentReader::ToDouble(const json& v, double& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}

bool ContentReader::ToFloat(const json& v, float& out) {
    double d = 0;
    // Compared as a double before the cast, because converting a double beyond float's range is
    // undefined; 1e300 stops here.
    if (!ToDouble(v, d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool ContentReader::ToInt(const json& v, int64_t& out, int64_t lowest, int64_t highest) {
    int64_t value = 0;
    // This test must come first: is_number_integer is also true for unsigned values, and
    // 18446744073709551615 read as int64_t would turn into -1.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
        value = static_cast<int64_t>(u);
    } else if (v.is_number_integer()) {
        value = v.get<int64_t>();
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        // 2^63 is the first double past int64's range.
        if (!std::isfinite(d) || d != std::trunc(d) || d < -9.2233720368547758e18 ||
            d >= 9.2233720368547758e18)
            return false;
        // The value is in range and has no fraction by now, so the cast is exact: 3.0 becomes 3.
        value = static_cast<int64_t>(d);
    } else {
        return false;
    }
    if (value < lowest || value > highest) return false;
    out = value;
    return true;
}

bool ContentReader::ToInt(const json& v, int& out) {
    int64_t value = 0;
    // The limits are applied in 64 bits, so 4294967296 is refused instead of being cut to 0.
    if (!ToInt(v, value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(value);
    return true;
}

bool ContentReader::ToBool(const json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool ContentReader::ToText(const json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

bool ContentReader::ParseInt(std::string_view text, int base, int64_t& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    if (base == 16) {
        // Reading into an unsigned type makes from_chars refuse a minus sign. A "0x" prefix fails
        // too, as parsing stops at the x.
        uint64_t u = 0;
        auto [at, fault] = std::from_chars(text.data(), end, u, 16);
        if (fault != std::errc() || at != end ||
            u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    int64_t value = 0;
    auto [at, fault] = std::from_chars(text.data(), end, value, base);
    // Stopping before the end means trailing characters, so "12x" is refused although 12 was read.
    if (fault != std::errc() || at != end) return false;
    out = value;
    return true;
}

bool ContentReader::ParseFloat(std::string_view text, float& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    float value = 0;
    auto [at, fault] = std::from_chars(text.data(), end, value);
    // from_chars accepts the words "inf" and "nan", so the finite check is still needed after a
    // successful parse.
    if (fault != std::errc() || at != end || !std::isfinite(value)) return false;
    out = value;
    return true;
}

const json* ContentReader::Member(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    // The result points into `object`, so it is valid only while that document lives and the
    // member stays in place.
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::string ContentReader::Describe(const json& v) {
    switch (v.type()) {
        case json::value_t::array:
            // Looks at the size alone, so deep nesting adds no work or recursion.
            return v.empty() ? "an empty list" : "a list of " + std::to_string(v.size());
        case json::value_t::object:
            return v.empty() ? "an empty object" : "an object";
        case json::value_t::string: {
            // Cutting may split a UTF-8 sequence: the broken end is shown replaced, never thrown over.
            const auto& text = v.get_ref<const std::string&>();
            bool cut = text.size() > kDescribedTextLength;
            // Dumping the text as JSON adds quotes and escapes line breaks, which keeps the
            // message on one line.
            return json(cut ? text.substr(0, kDescribedTextLength) : text)
                       .dump(-1, ' ', false, json::error_handler_t::replace) +
                   (cut ? "…" : "");
        }
        case json::value_t::discarded:
            return "nothing";
        default:
            return v.dump();
    }
}

namespace {

// Shared body of the Read overloads. False means either absent, with no message, or wrong, with
// one error; a caller that must tell them apart can compare errorCount().
template <class T, class Convert>
bool ReadMember(ContentReader& reader, const json& node, std::string_view key, T& out,
                std::string_view object, const char* expected, Convert convert) {
    const json* v = ContentReader::Member(node, key);
    if (!v) return false;
    if (convert(*v, out)) return true;
    reader.Error(object, key, std::string("expected ") + expected + ", not " + ContentReader::Describe(*v));
    return false;
}

}  // namespace

bool ContentReader::Read(const json& node, std::string_view key, float& out, std::string_view object) {
    return ReadMember(*this, node, key, out, object, "a number",
                      [](const json& v, float& o) { return ToFloat(v, o); });
}

bool ContentReader::Read(const json& node, std::string_view key, int& out, std::string_view object) {
    // ToInt is overloaded, so its bare address could not be deduced as Convert; the lambda picks
    // the int version.
    return ReadMember(*this, node, key, out, object, "a whole number",
                      [](const json& v, int& o) { return ToInt(v, o); });
}

bool ContentReader::Read(const json& node, std::string_view key, bool& out, std::string_view object) {
    return ReadMember(*this, node, key, out, object, "true or false", &ToBool);
}

bool ContentReader::Read(const json& node, std::string_view key, std::string& out, std::string_view object) {
    return ReadMember(*this, node, key, out, object, "text", &ToText);
}
