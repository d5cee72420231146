/*
 * Checks the key-value store against real SQLite files, in a temporary folder made for each case.
 * A typical case opens a store, writes through the static calls, then closes and reopens the file
 * so that the answers must come from disk. Other cases damage the file, block its folder, nest one
 * run inside another or kill a writing process, then look at the values, the files left behind and
 * the log. Because the store is static state shared by the whole process, the fixture ties its
 * lifetime to a run and resets the persistent data path after each case.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/services/Application.h"
#include "engine/services/LogCapture.h"
#include "engine/services/RunState.h"

namespace {

namespace fs = std::filesystem;

// A folder of the case's own, removed when the case ends.
struct CaseFolder {
    // Runs after `path` has its value, although that member is declared further down: members are
    // initialised before the constructor body. The first removal clears leftovers of an earlier
    // process that had the same id and case name.
    CaseFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~CaseFolder() { fs::remove_all(path); }
    // The process id keeps test processes running at the same time apart, and the case name keeps
    // cases within one process apart.
    const fs::path path =
        fs::temp_directory_path() / ("store-test-" + std::to_string(getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
};

class KeyValueStoreTest : public testing::Test {
  protected:
    // The path is global, so a case that sets it would otherwise redirect the default store of
    // later cases. This runs before the fixture's members are destroyed.
    void TearDown() override { Application::SetPersistentDataPath(""); }

    std::string StorePath() const { return (folder_ / "store.sqlite").string(); }
    // Drops the copy held in memory and loads the file again, so reads that follow prove what
    // reached the disk.
    void Reopen() {
        KeyValueStore::Close();
        KeyValueStore::Open(StorePath());
    }

    std::vector<fs::path> CorruptCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().starts_with("store.sqlite.corrupt-"))
                found.push_back(entry.path());
        return found;
    }

    CaseFolder caseFolder_;
    // A reference into `caseFolder_`, so it has to stay declared after it.
    const fs::path& folder_ = caseFolder_.path;
    // Each case is a run of its own: the store it opened closes with it, before its folder goes.
    RunState run_;
};

// Binary mode keeps the bytes as they are, which the comparison with the garbage and the rewriting
// of damaged pages rely on.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(KeyValueStoreTest, ValuesSurviveClosingAndReopening) {
    KeyValueStore::Open(StorePath());
    // Quotes and SQL in a key must be stored as plain text; a key pasted into a statement would
    // break it or drop the table.
    const std::string hostileKey = "x'); DROP TABLE entries; --";
    KeyValueStore::SetInt("money", 5500);
    KeyValueStore::SetInt("negative", -42);
    KeyValueStore::SetFloat("volume", 0.35f);
    KeyValueStore::SetFloat("far", std::numeric_limits<float>::infinity());
    KeyValueStore::SetString("name", "Ana \"la rápida\"\n维");
    // The explicit length of 8 keeps the zero byte and what follows it; built from the bare
    // literal, the string would end after "nul".
    KeyValueStore::SetString(hostileKey, std::string("nul\0byte", 8));
    // A second write to the same key replaces the first, so 6000 and not 5500 is expected after
    // the reopen.
    KeyValueStore::SetInt("money", 6000);
    Reopen();
    EXPECT_FALSE(KeyValueStore::isInMemory());
    EXPECT_EQ(KeyValueStore::GetInt("money"), 6000);
    // The type has to survive the reopen too: "money" is an int on disk, so a float read gives the
    // default of -1 rather than 6000.
    EXPECT_EQ(KeyValueStore::GetFloat("money", -1.0f), -1.0f);
    EXPECT_EQ(KeyValueStore::GetInt("negative"), -42);
    // An exact comparison: the float must come back unchanged, not merely close.
    EXPECT_EQ(KeyValueStore::GetFloat("volume"), 0.35f);
    EXPECT_EQ(KeyValueStore::GetFloat("far"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(KeyValueStore::GetString("name"), "Ana \"la rápida\"\n维");
    EXPECT_EQ(KeyValueStore::GetString(hostileKey), std::string("nul\0byte", 8));
}

TEST_F(KeyValueStoreTest, MissingKeysGiveTheDefault) {
    KeyValueStore::Open(StorePath());
    EXPECT_EQ(KeyValueStore::GetInt("none"), 0);
    EXPECT_EQ(KeyValueStore::GetInt("none", 7), 7);
    EXPECT_EQ(KeyValueStore::GetFloat("none"), 0.0f);
    EXPECT_EQ(KeyValueStore::GetFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(KeyValueStore::GetString("none"), "");
    EXPECT_EQ(KeyValueStore::GetString("none", "fallback"), "fallback");
}

TEST_F(KeyValueStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    KeyValueStore::Open(StorePath());
    KeyValueStore::SetInt("a", 1);
    KeyValueStore::SetFloat("b", 2.0f);
    KeyValueStore::SetString("c", "3");
    EXPECT_TRUE(KeyValueStore::HasKey("a"));
    // Keys are case-sensitive.
    EXPECT_FALSE(KeyValueStore::HasKey("A"));
    KeyValueStore::DeleteKey("a");
    // Deleting an absent key is allowed and leaves the other entries alone.
    KeyValueStore::DeleteKey("never there");
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    EXPECT_EQ(KeyValueStore::GetInt("a", -1), -1);
    EXPECT_TRUE(KeyValueStore::HasKey("b"));
    KeyValueStore::DeleteAll();
    // Reopening shows that the deletion reached the file and not just the copy in memory.
    Reopen();
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
    EXPECT_FALSE(KeyValueStore::HasKey("c"));
}

TEST_F(KeyValueStoreTest, EachKeyKeepsTheTypeItWasWrittenWith) {
    KeyValueStore::Open(StorePath());
    KeyValueStore::SetInt("level", 3);
    // No conversion takes place: the int 3 is not read as 3.0 or "3", yet the key still counts as
    // present.
    EXPECT_EQ(KeyValueStore::GetFloat("level", 9.5f), 9.5f);
    EXPECT_EQ(KeyValueStore::GetString("level", "d"), "d");
    EXPECT_TRUE(KeyValueStore::HasKey("level"));
    KeyValueStore::SetFloat("level", 2.0f);
    EXPECT_EQ(KeyValueStore::GetInt("level", -1), -1);
    EXPECT_EQ(KeyValueStore::GetFloat("level"), 2.0f);
    KeyValueStore::SetString("level", "7");
    // The text "7" is not parsed into a number, so the int read falls back to -1.
    EXPECT_EQ(KeyValueStore::GetInt("level", -1), -1);
    EXPECT_EQ(KeyValueStore::GetString("level"), "7");
}

TEST_F(KeyValueStoreTest, NaNIsRefusedAndTheOldValueKept) {
    KeyValueStore::Open(StorePath());
    KeyValueStore::SetFloat("speed", 4.0f);
    // Capturing starts after the valid write, so the single warning belongs to the refused one.
    LogCapture capture;
    KeyValueStore::SetFloat("speed", std::nanf(""));
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
    EXPECT_EQ(KeyValueStore::GetFloat("speed"), 4.0f);
}

TEST_F(KeyValueStoreTest, GarbageFileIsMovedAsideAndAFreshStoreStarts) {
    std::string garbage;
    // A fixed pattern that starts with byte 11, then 48, so it cannot pass for the text that opens
    // an SQLite file. The step of 37 is odd, so all 256 byte values occur.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 37 + 11) & 0xff);
    std::ofstream(StorePath(), std::ios::binary) << garbage;
    LogCapture capture;
    KeyValueStore::Open(StorePath());
    // The file held nothing readable, so the fresh store is empty and the default comes back.
    EXPECT_EQ(KeyValueStore::GetInt("money", 10), 10);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
    // Together with the count above, this means the warning is the only message of any severity.
    EXPECT_EQ(capture.messages().size(), 1u);
    std::vector<fs::path> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    // The file is kept byte for byte, so its contents can still be examined or recovered.
    EXPECT_EQ(ReadBytes(copies[0]), garbage);
    EXPECT_FALSE(KeyValueStore::isInMemory());
    KeyValueStore::SetInt("money", 20);
    Reopen();
    EXPECT_EQ(KeyValueStore::GetInt("money"), 20);
    // The count has not moved, so the replacement file reopens without a second complaint.
    EXPECT_EQ(capture.messages().size(), 1u);
}

TEST_F(KeyValueStoreTest, DamagedPagesFailTheCheckAndAreMovedAside) {
    KeyValueStore::Open(StorePath());
    // 400 values of 100 bytes make at least 40,000 bytes, well past the three pages of 4096 bytes
    // required below, so there are pages beyond the first to damage.
    for (int i = 0; i < 400; ++i) KeyValueStore::SetString("key" + std::to_string(i), std::string(100, 'v'));
    KeyValueStore::Close();
    // Closing the last connection folds the journal into the main file.
    ASSERT_FALSE(fs::exists(StorePath() + "-wal"));
    std::string bytes = ReadBytes(StorePath());
    ASSERT_GT(bytes.size(), 3u * 4096u);
    // Keep the header page intact so the file still looks like a database.
    for (std::size_t i = 4096 + 8; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
    std::ofstream(StorePath(), std::ios::binary) << bytes;

    LogCapture capture;
    KeyValueStore::Open(StorePath());
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
    EXPECT_EQ(CorruptCopies().size(), 1u);
    // Nothing is salvaged from the damaged file: the new store starts empty.
    EXPECT_FALSE(KeyValueStore::HasKey("key1"));
    KeyValueStore::SetInt("fresh", 1);
    EXPECT_EQ(KeyValueStore::GetInt("fresh"), 1);
}

TEST_F(KeyValueStoreTest, UnwritableFolderFallsBackToMemory) {
    // A plain file stands where a folder is needed, so nothing can be created beneath it, whatever
    // rights the user running the tests has.
    std::ofstream(folder_ / "not-a-folder") << "x";
    LogCapture capture;
    KeyValueStore::Open((folder_ / "not-a-folder" / "store.sqlite").string());
    EXPECT_TRUE(KeyValueStore::isInMemory());
    KeyValueStore::SetInt("money", 5);
    EXPECT_EQ(KeyValueStore::GetInt("money"), 5);
    // The write and read above add no warnings of their own; the fallback is reported once.
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
    EXPECT_EQ(capture.messages().size(), 1u);
}

TEST_F(KeyValueStoreTest, FirstUseOpensTheStoreInThePersistentDataFolder) {
    // The "data" folder does not exist yet, so the first write has to create it as well as the
    // store.
    Application::SetPersistentDataPath((folder_ / "data").string());
    KeyValueStore::SetInt("opened", 1);
    EXPECT_EQ(KeyValueStore::path(), (folder_ / "data" / "store.sqlite").string());
    EXPECT_TRUE(fs::exists(folder_ / "data" / "store.sqlite"));
    // Written through the write-ahead journal, which another connection reads too.
    EXPECT_TRUE(fs::exists(folder_ / "data" / "store.sqlite-wal"));
    // A separate read-only connection sees only what has been committed, so finding the row proves
    // that the write did not wait for a close.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(KeyValueStore::path().c_str(), &other, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(other, "SELECT value FROM entries WHERE key = 'opened'", -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(query, 0), 1);
    sqlite3_finalize(query);
    sqlite3_close(other);
}

TEST_F(KeyValueStoreTest, AStoreOpenedInARunClosesWithIt) {
    KeyValueStore::Open(StorePath());
    KeyValueStore::SetInt("money", 3);
    {
        // Sets the outer store aside for the length of the block; leaving the block brings it
        // back, still open.
        RunState nested;
        EXPECT_FALSE(KeyValueStore::isOpen()) << "a new run starts with no store open";
        KeyValueStore::Open("");
        KeyValueStore::SetInt("money", 9);
    }
    EXPECT_EQ(KeyValueStore::path(), StorePath());
    // The 9 went to the nested run's store in memory, so the outer value is still 3.
    EXPECT_EQ(KeyValueStore::GetInt("money"), 3);
}

namespace {

// The values a save writes for its n-th entry: an int, a float and a string, so that each kind of
// write has to survive.
std::string SaveKey(int n, const char* kind) {
    return "save-" + std::to_string(n) + "-" + kind;
}
int SaveInt(int n) {
    // Entry 0 gives -3 and entry 150 gives 1047. No n gives -1, the default used when reading
    // back, so a lost value cannot pass for a saved one.
    return n * 7 - 3;
}
float SaveFloat(int n) {
    // Quarters are exact in binary (entry 3 gives 0.75), so the values can be compared for
    // equality.
    return static_cast<float>(n) * 0.25f;
}
std::string SaveString(int n) {
    return "entry " + std::to_string(n);
}

// Runs in the child: writes entries for ever, telling the parent after each one that its writes
// have returned. Never returns.
[[noreturn]] void WriteUntilKilled(const std::string& path, int reportFd) {
    KeyValueStore::Open(path);
    for (int n = 0;; ++n) {
        // The int goes first, so an entry whose int is absent has none of its other values either;
        // the final check of the kill case relies on this order.
        KeyValueStore::SetInt(SaveKey(n, "int"), SaveInt(n));
        KeyValueStore::SetFloat(SaveKey(n, "float"), SaveFloat(n));
        KeyValueStore::SetString(SaveKey(n, "string"), SaveString(n));
        // Reported only after all three writes have returned. `_exit` ends the child without
        // running the exit handlers and buffers it inherited from the test process.
        if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(2);
    }
}

}  // namespace

// A game killed in the middle of saving keeps every value whose write had returned before the kill,
// and the file opens without damage.
TEST_F(KeyValueStoreTest, AKilledWriterLosesNothingWrittenBeforeTheKill) {
    constexpr int kEntriesBeforeKill = 150;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // The store is not opened before the fork, because an SQLite connection must not be carried
    // into a child process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        WriteUntilKilled(StorePath(), pipeFds[1]);
    }
    // With the parent's copy of the write end closed, a child that dies early makes `read` return
    // 0 instead of blocking for ever.
    close(pipeFds[1]);
    // Stays -1 until the first report. Each report is one int, small enough for a pipe to write
    // whole, so it never arrives in pieces.
    int lastReturned = -1;
    int n = 0;
    while (lastReturned < kEntriesBeforeKill &&
           read(pipeFds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n))
        lastReturned = n;
    // The child is writing the next entries while the kill lands.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(pipeFds[0]);
    // A child that left early through `_exit(2)` fails here, as the kill would then have
    // interrupted nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer must die by the kill";
    ASSERT_EQ(lastReturned, kEntriesBeforeKill);

    LogCapture log;
    KeyValueStore::Open(StorePath());
    EXPECT_FALSE(KeyValueStore::isInMemory());
    EXPECT_TRUE(CorruptCopies().empty()) << "the killed writer left a damaged file";
    // Entries 0 to 150 were all reported, so each of their three values is required.
    for (int i = 0; i <= lastReturned; ++i) {
        ASSERT_EQ(KeyValueStore::GetInt(SaveKey(i, "int"), -1), SaveInt(i)) << "entry " << i;
        ASSERT_EQ(KeyValueStore::GetFloat(SaveKey(i, "float"), -1.0f), SaveFloat(i)) << "entry " << i;
        ASSERT_EQ(KeyValueStore::GetString(SaveKey(i, "string")), SaveString(i)) << "entry " << i;
    }
    // Whatever the kill cut short is either there whole or absent, never a wrong value.
    for (int i = lastReturned + 1; KeyValueStore::HasKey(SaveKey(i, "int")); ++i)
        EXPECT_EQ(KeyValueStore::GetInt(SaveKey(i, "int")), SaveInt(i));
    // Recovering the journal after a kill is ordinary opening work and must not be reported as a
    // problem.
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0u);
}
