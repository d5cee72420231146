#pragma once

#include <string>

// The addresses and the advertising identifier the menus use, read once from
// content/settings/menulinks.json ({"privacy": ..., "store": ..., "maker": ..., "advertisingId": ...}).
// A missing or broken file, or a missing entry, leaves that value empty with one warning; an
// empty address opens nothing.
class MenuLinks {
  public:
    std::string privacy;
    std::string store;
    std::string maker;
    std::string advertisingId;

    // The content file's values, read at each use (a link is opened seldom).
    static MenuLinks Get();
    // Reads `path` (tests point it at their own file); an empty path is the content file.
    static MenuLinks Read(const std::string& path);
    // Opens one of the addresses in the system browser; an empty one is skipped with a warning.
    static void Open(const std::string& address, const char* what);
};
