/*
 * Finds a save file by name, fetches its lines and turns them into values one by one. ReadLines
 * looks inside the data folder, then at the older path, and makes an empty file when it finds
 * neither. A LineReader then hands the lines out in order, and ParseInt converts the ones that
 * should hold numbers.
 */
#include "game/framework/vehicles/missions/SaveFileLocation.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/services/Application.h"
#include "engine/services/Debug.h"
#include "engine/services/TextFile.h"

namespace missions {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDamagedSuffix = ".damaged";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool PresentOrUnknown(const std::string& path) {
    // The check clears the error for a plain missing file, so an error left here means the state
    // is unknown. That counts as present, which keeps ReadLines from writing an empty file over a
    // save it could not look at.
    std::error_code error;
    const bool exists = fs::exists(path, error);
    return exists || error;
}

}  // namespace

std::optional<std::string_view> SaveFileLocation::LineReader::NextLine() {
    if (lines == nullptr || next >= lines->size()) return std::nullopt;
    // The view points into the vector's own string, so the vector must outlive it unchanged.
    return std::string_view((*lines)[next++]);
}

std::string SaveFileLocation::PathFor(std::string_view fileName) {
    return (fs::path(Application::persistentDataPath()) / fs::path(fileName)).string();
}

std::string SaveFileLocation::OldPathFor(std::string_view fileName) {
    // With the folder "/data" and the name "a.dat" this gives "/dataa.dat", where PathFor gives
    // "/data/a.dat".
    return Application::persistentDataPath() + std::string(fileName);
}

std::optional<std::vector<std::string>> SaveFileLocation::ReadLines(std::string_view fileName,
                                                                    bool logCreation) {
    const std::string path = PathFor(fileName);
    if (PresentOrUnknown(path)) return TextFile::ReadAllLines(path);
    const std::string oldPath = OldPathFor(fileName);
    if (TextFile::Exists(oldPath)) {
        Debug::Log("Reading " + oldPath + " once; it is saved from now on as " + path);
        return TextFile::ReadAllLines(oldPath);
    }
    if (logCreation) Debug::Log("Create file in " + path);
    TextFile::CreateDirectories(fs::path(path).parent_path().string());
    TextFile::WriteAllText(path, "");
    return std::vector<std::string>{};
}

void SaveFileLocation::KeepDamagedCopy(std::string_view fileName, const std::vector<std::string>& lines) {
    const std::string copy = PathFor(fileName) + kDamagedSuffix;
    if (TextFile::WriteAllLines(copy, lines)) Debug::LogWarning("The unreadable file is kept as " + copy);
}

std::optional<int> SaveFileLocation::ParseInt(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus, so the plus is dropped by hand; without this check
        // "+-5" would read as -5.
        if (text.starts_with('-')) return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first non-digit, so "9OO" yields 9 with text left over and is refused
    // by the end check; a number too big for int sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace missions
