#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace missions {

// Where the mission kit's files live and how their lines are read. A file sits inside the persistent data
// folder; older builds joined the folder and the name without a separator, so a file left beside the folder
// is read once when the folder holds none yet, and the next write puts it in its place.
class SaveFileLocation {
  public:
    // The next unread line of a file; past the end every line reads as missing.
    struct LineReader {
        const std::vector<std::string>* lines = nullptr;
        std::size_t next = 0;
        std::optional<std::string_view> NextLine();
    };

    // The path inside the persistent data folder.
    static std::string PathFor(std::string_view fileName);
    // The path older builds used: the folder's path with the name appended directly.
    static std::string OldPathFor(std::string_view fileName);
    // The file's lines: from the folder, else from the old place, else a new empty file is made in the folder
    // (logging "Create file in " + its path when `logCreation`) and no lines. Nothing when a file exists
    // but cannot be read.
    static std::optional<std::vector<std::string>> ReadLines(std::string_view fileName, bool logCreation);
    // Keeps a copy of a file whose lines could not all be read beside it, so no saved value is lost unseen.
    static void KeepDamagedCopy(std::string_view fileName, const std::vector<std::string>& lines);
    // Whole decimal numbers with an optional sign and surrounding blanks; nothing for anything else.
    static std::optional<int> ParseInt(std::string_view text);
};

}  // namespace missions
