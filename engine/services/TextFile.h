#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole-file text reading and writing. Writes are atomic: the text goes to a
// temporary file in the same folder, is flushed to disk and then renamed over
// the target, so a crash or a failed write leaves the old file as it was.
// Failures log a warning naming the file and return false / nullopt.
class TextFile {
  public:
    static bool WriteAllText(const std::string& path, std::string_view text);
    // Each line is followed by "\n".
    static bool WriteAllLines(const std::string& path, std::span<const std::string> lines);

    // Splits on "\r\n", "\n" or "\r"; a final line break adds no empty line.
    // A UTF-8 byte order mark at the start is dropped.
    static std::optional<std::vector<std::string>> ReadAllLines(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);

    // True for an existing regular file.
    static bool Exists(const std::string& path);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateDirectories(const std::string& path);
};
