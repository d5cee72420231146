#pragma once

#include <string>
#include <string_view>

// The game's saved settings and progress: a flat set of named ints, floats
// and strings in one SQLite file, `store.sqlite` in the persistent data folder.
//
// - Opened on first use; every write is committed and synced to disk before
//   the call returns (WAL, synchronous FULL): neither a killed game nor a power
//   cut loses a value whose write has returned.
// - Reads are served from a copy loaded at open, so they cost a hash look-up;
//   the game process is taken to be the file's only writer.
// - Each key keeps the type it was last written with; reading it as another
//   type gives the default, and writing it as another type replaces it.
// - An unreadable file is moved aside to `store.sqlite.corrupt-<time>` with one
//   warning and a fresh store starts; when the folder cannot be written the
//   store lives in memory for this run, again with one warning.
class KeyValueStore {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // NaN is refused with a warning.
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Nothing to do: writes are already on disk.
    static void Save() {}

    // Opens the store file at `path` (closing the current one); "" opens a store
    // in memory. Without a call,
    // the first use opens `store.sqlite` in Application::persistentDataPath().
    static void Open(const std::string& path);
    // After Close the next use opens the default file again, so call it after
    // changing the persistent data folder.
    static void Close();
    static bool isOpen();
    static bool isInMemory();
    // The open file, or "" when closed or in memory.
    static const std::string& path();
};
