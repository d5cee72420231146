/*
 * Reads and writes whole text files, logging a warning and returning false or nullopt when that
 * fails. A write goes to a temporary file that is synced and then renamed over the target, so a
 * reader finds either the old contents or the complete new ones. The line-based methods are built
 * on the whole-text ones.
 */
#include "engine/services/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/services/Debug.h"

namespace {

namespace fs = std::filesystem;

// Takes the error as an argument because a cleanup call made before the warning could change
// errno.
void Warn(std::string_view what, const std::string& path, int error) {
    Debug::LogWarning("TextFile: " + std::string(what) + " " + path + ": " + std::strerror(error));
}

// Stays in the target's folder because a rename cannot cross file systems. The process id and
// counter keep names apart: the first write to "saves/a.txt" uses "saves/.a.txt.tmp-<pid>-1".
std::string TemporaryPathFor(const fs::path& target) {
    static unsigned counter = 0;
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    return (target.parent_path() / name).string();
}

bool WriteFully(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than asked, so the loop goes on with the rest.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder entry itself reaches the disk.
void SyncFolder(const fs::path& target) {
    // A bare file name has an empty parent path, which cannot be opened.
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failures here are not reported, since the new contents are already in place under the
    // target's name.
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Writes the temporary file; on failure returns errno with the file removed.
int WriteTemporary(const std::string& temporary, std::string_view text) {
    // O_EXCL refuses a file that already exists, so the cleanup below removes only a file made
    // here.
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = 0;
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    if (!WriteFully(fd, text) || fsync(fd) != 0) error = errno;
    // Closing can report a late write error, but an earlier error is kept as the cause.
    if (close(fd) != 0 && error == 0) error = errno;
    if (error != 0) unlink(temporary.c_str());
    return error;
}

// Appends the whole file to `text`; returns errno on failure.
int ReadFully(int fd, std::string& text) {
    char buffer[16384];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0) return 0;
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// Accepts "\n", "\r\n" and a lone "\r" as line ends: "a\r\n\nb" gives "a", "" and "b". A final
// line end adds no empty line, and empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace

bool TextFile::WriteAllText(const std::string& path, std::string_view text) {
    fs::path target(path);
    std::string temporary = TemporaryPathFor(target);
    if (int error = WriteTemporary(temporary, text); error != 0) {
        Warn("could not write", path, error);
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved before unlink, which may overwrite errno.
        int error = errno;
        unlink(temporary.c_str());
        Warn("could not replace", path, error);
        return false;
    }
    SyncFolder(target);
    return true;
}

// Ends every line, the last included, with "\n". ReadAllLines returns the same list if no line
// itself contains a line break.
bool TextFile::WriteAllLines(const std::string& path, std::span<const std::string> lines) {
    std::string text;
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 1;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return WriteAllText(path, text);
}

std::optional<std::string> TextFile::ReadAllText(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Warn("could not read", path, errno);
        return std::nullopt;
    }
    std::string text;
    int error = ReadFully(fd, text);
    close(fd);
    if (error != 0) {
        Warn("could not read", path, error);
        return std::nullopt;
    }
    // A leading UTF-8 byte order mark would otherwise become part of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::optional<std::vector<std::string>> TextFile::ReadAllLines(const std::string& path) {
    std::optional<std::string> text = ReadAllText(path);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

// False for folders and for paths that cannot be examined; the error argument keeps the check from
// throwing.
bool TextFile::Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool TextFile::CreateDirectories(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Tests the error and not the return value, which is also false when the folder already
    // exists.
    if (error) {
        Debug::LogWarning("TextFile: could not create the folder " + path + ": " + error.message());
        return false;
    }
    return true;
}
