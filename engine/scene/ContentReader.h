#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The one error policy for every reader of outside data: scenes, prefabs, clips, animators,
// materials and the build list today; settings, missions and save files the same way.
//  - Text is parsed without exceptions; text that is not JSON is refused with one error that
//    gives the line and column, and the caller keeps what it had.
//  - Every value's type is checked before it is read, and numbers written as text are parsed
//    with std::from_chars, so no value can throw or abort.
//  - A bad value is ONE error naming the file, the object and the field; the field keeps its
//    default and the rest of the file is read.
//  - A file reports at most kMaxErrors problems, then one line with how many more there were,
//    so a badly damaged file cannot drown the log.
class ContentReader {
  public:
    static constexpr int kMaxErrors = 50;

    // `file` names the source in every message (a path, or a label for JSON built in code).
    explicit ContentReader(std::string file);
    ~ContentReader();
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;

    const std::string& file() const { return file_; }
    int errorCount() const { return errors_; }

    // "file: object, field: problem"; an empty object or field is left out.
    void Error(std::string_view object, std::string_view field, std::string_view problem);
    void Error(std::string_view problem) { Error({}, {}, problem); }

    // Parses `file()`; nullopt after one error when it cannot be opened or is not JSON.
    std::optional<nlohmann::json> ReadFile();
    std::optional<nlohmann::json> Parse(std::string_view text);

    // The same without a message: the reason goes to `error` for callers that word their own.
    static std::optional<nlohmann::json> ReadFile(const std::string& path, std::string& error);
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);

    // Checked conversions: false (and `out` untouched) when `v` is not of that kind or does not fit.
    static bool ToFloat(const nlohmann::json& v, float& out);  // finite numbers
    static bool ToDouble(const nlohmann::json& v, double& out);
    // Whole numbers (a float with no fraction counts) within [lowest, highest].
    static bool ToInt(const nlohmann::json& v, int64_t& out,
                      int64_t lowest = std::numeric_limits<int64_t>::min(),
                      int64_t highest = std::numeric_limits<int64_t>::max());
    static bool ToInt(const nlohmann::json& v, int& out);
    static bool ToBool(const nlohmann::json& v, bool& out);
    static bool ToText(const nlohmann::json& v, std::string& out);
    // Text that is wholly one number (no sign for base 16), parsed without exceptions.
    static bool ParseInt(std::string_view text, int base, int64_t& out);
    static bool ParseFloat(std::string_view text, float& out);

    // True when `path` names a regular file; false, never a throw, for any problem looking.
    static bool IsFile(const std::string& path);

    // The member `key` of `object`, or null when `object` is not an object or has no such key.
    static const nlohmann::json* Member(const nlohmann::json& object, std::string_view key);
    // A short text for a value in a message: lists and objects are not dumped whole.
    static std::string Describe(const nlohmann::json& v);

    // Reads an optional member into `out`: absent leaves `out` and says nothing; the wrong kind
    // is one error naming `object` and `key`, and leaves `out`. True when `out` was set.
    bool Read(const nlohmann::json& node, std::string_view key, float& out, std::string_view object);
    bool Read(const nlohmann::json& node, std::string_view key, int& out, std::string_view object);
    bool Read(const nlohmann::json& node, std::string_view key, bool& out, std::string_view object);
    bool Read(const nlohmann::json& node, std::string_view key, std::string& out, std::string_view object);

  private:
    std::string file_;
    int errors_ = 0;
};
