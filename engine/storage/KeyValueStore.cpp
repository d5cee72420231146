/*
 * Stores int, float and string values by key in an SQLite file and answers reads from a copy in
 * memory. The first read, write or delete opens the store through Use, unless Open has chosen a
 * path already; opening checks the file, prepares the statements and loads the rows. Writes and
 * deletes go to both the database and the copy. Failures while opening a file travel as
 * OpenFailure to Recover, which starts a new file or falls back to memory, while later write
 * failures are just logged. Neither the connection nor the copy is locked, so calls must not
 * overlap between threads.
 */
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <variant>

#include "engine/services/Application.h"
#include "engine/services/Debug.h"
#include "engine/services/RunState.h"

namespace {

namespace fs = std::filesystem;

// These numbers are written to the type column, so changing one would make existing files read
// wrongly.
enum class ValueType { Int = 1, Float = 2, String = 3 };

// Index order matches ValueType - 1.
using Value = std::variant<int, float, std::string>;

// Together with equal_to<>, is_transparent lets the map look up a string_view without building a
// std::string. Both forms of a key must hash alike, which hashing through string_view ensures.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using Entries = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

// The value column has no declared type, so SQLite keeps a number or a text as it was bound. The
// primary key is what makes INSERT OR REPLACE overwrite an earlier value.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// Thrown inside opening when the file is not a usable store.
struct OpenFailure {
    int code;
    std::string message;
};

// Owns a prepared statement. Finalizing a null handle does nothing, so an unprepared or already
// closed one is fine.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

// Clears the bindings and makes the statement ready for the next call.
struct StatementUse {
    sqlite3_stmt* handle;
    ~StatementUse() {
        sqlite3_reset(handle);
        sqlite3_clear_bindings(handle);
    }
};

void Execute(sqlite3* db, const char* sql) {
    char* error = nullptr;
    int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (code == SQLITE_OK) return;
    // Copied before the free, because the text belongs to SQLite.
    std::string message = error ? error : sqlite3_errstr(code);
    sqlite3_free(error);
    throw OpenFailure{code, message};
}

// An empty result or anything but a single "ok" means the file is damaged.
void QuickCheck(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code != SQLITE_OK) throw OpenFailure{code, sqlite3_errmsg(db)};
    // The first problem is enough for the warning; the check may list a hundred.
    std::string verdict;
    int problems = 0;
    while ((code = sqlite3_step(check)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        if (problems++ == 0) verdict = text ? reinterpret_cast<const char*>(text) : "";
    }
    // Three rows give the first text followed by "and 2 more problems". The longer text also
    // cannot equal "ok", whatever the first row said.
    if (problems > 1) verdict += " and " + std::to_string(problems - 1) + " more problems";
    // Finalized ahead of both throws so that the statement does not leak.
    sqlite3_finalize(check);
    if (code != SQLITE_DONE) throw OpenFailure{code, sqlite3_errstr(code)};
    if (verdict != "ok") throw OpenFailure{SQLITE_CORRUPT, verdict};
}

bool IsDamage(int code) {
    // Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Picks a name for the damaged file that nothing uses yet.
std::string AsidePath(const std::string& path) {
    std::string base = path + ".corrupt-" + Timestamp();
    std::string candidate = base;
    std::error_code error;
    // The plain name is tried first, then the endings -2, -3 and so on, so files set aside within
    // the same second do not overwrite each other.
    for (int n = 2; fs::exists(candidate, error); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Moves the damaged file aside with its journal; returns where it went, or
// nullopt when it could not be moved.
std::optional<std::string> MoveAside(const std::string& path) {
    std::string aside = AsidePath(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) return std::nullopt;
    // The -wal file can hold commits that are not in the main file yet, so it travels along under
    // the matching name. The -shm file is just an index that SQLite rebuilds. A missing companion
    // file does not make the move fail.
    fs::rename(path + "-wal", aside + "-wal", error);
    fs::remove(path + "-shm", error);
    return aside;
}

class Store {
  public:
    // Opens `path`, or memory when `path` is empty.
    explicit Store(const std::string& path) : path_(path) {
        if (path.empty()) {
            OpenMemory();
            return;
        }
        try {
            OpenFile();
        } catch (const OpenFailure& failure) {
            Recover(failure);
        }
    }
    ~Store() { CloseDatabase(); }

    bool inMemory() const { return path_.empty(); }
    const std::string& path() const { return path_; }

    // Reads come from the copy loaded at open; the file only changes through us.
    template <typename T>
    T Get(std::string_view key, T fallback) const {
        auto found = entries_.find(key);
        if (found == entries_.end()) return fallback;
        // A key stored under another type yields the fallback: GetInt on a stored float returns
        // the default, with no conversion.
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    // The copy changes even when the write fails, so this run stays consistent.
    template <typename T, typename Bind>
    void Set(std::string_view key, ValueType type, T value, Bind bind) {
        {
            // The inner block ends before value is moved from below. The bindings point straight
            // into key and value, so they must be cleared while both are still intact.
            StatementUse use{set_.handle};
            BindKey(set_.handle, key);
            sqlite3_bind_int(set_.handle, 2, static_cast<int>(type));
            bind(set_.handle, 3, value);
            Finish(set_.handle, "write", key);
        }
        auto found = entries_.find(key);
        // Assigning a whole Value also switches the type, so a key may change from int to string.
        if (found != entries_.end())
            found->second = Value(std::move(value));
        else
            entries_.emplace(std::string(key), Value(std::move(value)));
    }

    bool Has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

    void Delete(std::string_view key) {
        auto found = entries_.find(key);
        // A key missing from the copy costs no database write.
        if (found == entries_.end()) return;
        entries_.erase(found);
        StatementUse use{delete_.handle};
        BindKey(delete_.handle, key);
        Finish(delete_.handle, "delete", key);
    }

    void DeleteAll() {
        entries_.clear();
        StatementUse use{deleteAll_.handle};
        Finish(deleteAll_.handle, "clear", "");
    }

  private:
    // Opens and checks path_, then loads it; a step that fails throws OpenFailure. The connection
    // may be left half open, so the catcher has to call CloseDatabase.
    void OpenFile() {
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        int code = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
        // SQLite usually hands back a connection even when opening fails, and the message is taken
        // from it; without one, the code alone supplies the text.
        if (code != SQLITE_OK) throw OpenFailure{code, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code)};
        sqlite3_extended_result_codes(db_, 1);
        // Waits up to 250 ms for a lock held by another connection before giving up.
        sqlite3_busy_timeout(db_, 250);
        Execute(db_, "PRAGMA journal_mode=WAL");
        // FULL syncs the log at every commit, so a write that returned survives a power cut too.
        Execute(db_, "PRAGMA synchronous=FULL");
        // Comes before Prepare, so the table is created and rows are read only once the file has
        // passed the check.
        QuickCheck(db_);
        Prepare();
    }

    void OpenMemory() {
        sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
        Prepare();
    }

    // Shared by file and memory stores. The table must exist before the statements that name it
    // can be compiled.
    void Prepare() {
        Execute(db_, kSchema);
        PrepareOne(set_, "INSERT OR REPLACE INTO entries(key, type, value) VALUES(?1, ?2, ?3)");
        PrepareOne(delete_, "DELETE FROM entries WHERE key = ?1");
        PrepareOne(deleteAll_, "DELETE FROM entries");
        LoadEntries();
    }

    void LoadEntries() {
        // Recover may get here after an attempt that stopped partway through loading, so rows from
        // that attempt are dropped.
        entries_.clear();
        Statement all;
        PrepareOne(all, "SELECT key, type, value FROM entries");
        int code;
        while ((code = sqlite3_step(all.handle)) == SQLITE_ROW) {
            std::optional<Value> value = ReadValue(all.handle);
            if (value) entries_.emplace(ColumnText(all.handle, 0), std::move(*value));
        }
        // The loop also ends on a read error; without this check a partly loaded copy would pass
        // for the whole store.
        if (code != SQLITE_DONE) throw OpenFailure{code, sqlite3_errmsg(db_)};
    }

    // Rows of a type we do not know are skipped, not lost: they stay in the file.
    static std::optional<Value> ReadValue(sqlite3_stmt* row) {
        // A number outside the enum matches no case and falls through to nullopt.
        switch (static_cast<ValueType>(sqlite3_column_int(row, 1))) {
            case ValueType::Int:
                return Value(sqlite3_column_int(row, 2));
            case ValueType::Float:
                return Value(static_cast<float>(sqlite3_column_double(row, 2)));
            case ValueType::String:
                return Value(ColumnText(row, 2));
        }
        return std::nullopt;
    }

    static std::string ColumnText(sqlite3_stmt* row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        // The byte count is asked for after the text, so it measures the UTF-8 form, and it keeps
        // zero bytes inside the string.
        return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
    }

    void PrepareOne(Statement& statement, const char* sql) {
        int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement.handle, nullptr);
        if (code != SQLITE_OK) throw OpenFailure{code, sqlite3_errmsg(db_)};
    }

    // Statements go before the connection, because sqlite3_close_v2 keeps a connection alive while
    // statements remain, and the file with it. Clearing the handles makes a second call harmless
    // and leaves the Statement destructors nothing to free.
    void CloseDatabase() {
        for (Statement* s : {&set_, &delete_, &deleteAll_}) {
            sqlite3_finalize(s->handle);
            s->handle = nullptr;
        }
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    // Damage moves the file aside and starts afresh; anything else (or a
    // second failure) leaves a store in memory. One warning either way.
    void Recover(const OpenFailure& failure) {
        // The file must be closed before it is renamed.
        CloseDatabase();
        // Kept for the warnings, as path_ is cleared on the way to a memory store.
        std::string file = path_;
        std::string reason = failure.message;
        if (IsDamage(failure.code)) {
            if (std::optional<std::string> aside = MoveAside(file)) {
                try {
                    OpenFile();
                    Debug::LogWarning("KeyValueStore: " + file + " is unreadable (" + reason +
                                      "); moved it to " + *aside + " and started a fresh store");
                    return;
                } catch (const OpenFailure& second) {
                    CloseDatabase();
                    reason += "; then " + second.message;
                }
            } else {
                reason += "; it could not be moved aside";
            }
        }
        // An empty path_ is what inMemory() tests, so this also marks the store as not saved to
        // disk.
        path_.clear();
        OpenMemory();
        Debug::LogWarning("KeyValueStore: cannot use " + file + " (" + reason +
                          "); keeping this run's values in memory only");
    }

    static void BindKey(sqlite3_stmt* statement, std::string_view key) {
        // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, so key must
        // outlive the StatementUse in the calling method.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    }

    void Finish(sqlite3_stmt* statement, const char* action, std::string_view key) {
        if (sqlite3_step(statement) == SQLITE_DONE) {
            // A success ends the run of failures: if writes 1 to 3 fail, 4 works and 5 fails,
            // warnings appear for 1 and 5.
            failing_ = false;
            return;
        }
        ReportFailure(action, key);
    }

    // Warns once per run of failures, so a full disk does not flood the log.
    void ReportFailure(const char* action, std::string_view key) {
        if (failing_) return;
        failing_ = true;
        Debug::LogWarning(std::string("KeyValueStore: could not ") + action + " \"" + std::string(key) +
                          "\": " + sqlite3_errmsg(db_));
    }

    std::string path_;
    sqlite3* db_ = nullptr;
    Statement set_, delete_, deleteAll_;
    Entries entries_;
    bool failing_ = false;
};

// The open store belongs to the run: a fresh engine opens the file again on first use.
const RunSlot<std::unique_ptr<Store>> runStore;

std::unique_ptr<Store>& Current() {
    return *runStore;
}

// Opens the default store when none is open, so the first Get, Set, Has or Delete pays for the
// check and the loading.
Store& Use() {
    std::unique_ptr<Store>& store = Current();
    if (!store) {
        fs::path file = fs::path(Application::persistentDataPath()) / "store.sqlite";
        store = std::make_unique<Store>(file.string());
    }
    return *store;
}

void BindInt(sqlite3_stmt* s, int i, int value) {
    sqlite3_bind_int(s, i, value);
}

void BindFloat(sqlite3_stmt* s, int i, float value) {
    sqlite3_bind_double(s, i, value);
}

// Takes a reference on purpose: the binding points into the caller's string, and a by-value
// parameter would be gone before the statement runs.
void BindString(sqlite3_stmt* s, int i, const std::string& value) {
    sqlite3_bind_text(s, i, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    return Use().Get(key, defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Use().Set(key, ValueType::Int, value, BindInt);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    return Use().Get(key, defaultValue);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // SQLite binds NaN as NULL, which would read back as 0 after reopening. Refusing it leaves the
    // earlier value in place.
    if (std::isnan(value)) {
        Debug::LogWarning("KeyValueStore: refused to store NaN under \"" + std::string(key) + "\"");
        return;
    }
    Use().Set(key, ValueType::Float, value, BindFloat);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Use().Get(key, std::string(defaultValue));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Use().Set(key, ValueType::String, std::string(value), BindString);
}

bool KeyValueStore::HasKey(std::string_view key) {
    return Use().Has(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    Use().Delete(key);
}

void KeyValueStore::DeleteAll() {
    Use().DeleteAll();
}

void KeyValueStore::Open(const std::string& path) {
    // The old store closes first; otherwise the new one would be built while the old connection
    // was still open, perhaps on the same file. An empty path gives a memory store.
    Current().reset();
    Current() = std::make_unique<Store>(path);
}

void KeyValueStore::Close() {
    Current().reset();
}

bool KeyValueStore::isOpen() {
    return Current() != nullptr;
}

// False when no store is open. Like isOpen and path, it does not open one.
bool KeyValueStore::isInMemory() {
    return Current() && Current()->inMemory();
}

// Returns a reference, hence the static empty string for the closed case. A reference into an open
// store ends with that store, so copy it before calling Open or Close.
const std::string& KeyValueStore::path() {
    static const std::string none;
    return Current() ? Current()->path() : none;
}
