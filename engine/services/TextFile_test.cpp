/*
 * Checks whole-file text reading and writing against the real file system, including writes that
 * are made to fail. The fixture gives a test its own empty folder; the tests put files there, call
 * TextFile, then compare the returned value, the file content and the folder listing. Where a
 * failure is expected, a LogCapture created before the call counts the warnings.
 */
#include "engine/services/TextFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/services/LogCapture.h"

namespace {

namespace fs = std::filesystem;

class TextFileTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        folder_ = fs::temp_directory_path() / ("textfile-test-" + std::to_string(getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left behind by an earlier process with the same id would spoil the listing
        // checks, so it goes first.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    // Binary mode keeps the line endings exactly as given. The unnamed stream closes at the end of
    // the statement, so the bytes are in the file before the caller reads it.
    void WriteRaw(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    // Everything in the folder, so stray temporary files show up.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
        // Directory iteration has no defined order; sorting makes the result comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(TextFileTest, WriteReplacesTheFileAndLeavesNoTemporary) {
    ASSERT_TRUE(TextFile::WriteAllText(PathOf("save.txt"), "old"));
    ASSERT_TRUE(TextFile::WriteAllLines(PathOf("save.txt"), Lines{"wave 3", "", "kills 12"}));
    EXPECT_EQ(TextFile::ReadAllText(PathOf("save.txt")), "wave 3\n\nkills 12\n");
    EXPECT_EQ(TextFile::ReadAllLines(PathOf("save.txt")), (Lines{"wave 3", "", "kills 12"}));
    EXPECT_EQ(FolderEntries(), Lines{"save.txt"});
}

TEST_F(TextFileTest, ReadAllLinesSplitsOnEveryLineEnding) {
    struct Case {
        const char* bytes;
        Lines lines;
    };
    // The byte order mark and the word after it are separate literals because a hex escape takes
    // in the hex digits that follow, and the f of "first" is one. Empty input gives no lines,
    // while a lone line break gives one empty line.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\rb\r", {"a", "b"}},
        {"", {}},
        {"\n", {""}},
        {"\xEF\xBB\xBF"
         "first\r\nsecond",
         {"first", "second"}},
    };
    for (const Case& c : cases) {
        WriteRaw("in.txt", c.bytes);
        EXPECT_EQ(TextFile::ReadAllLines(PathOf("in.txt")), c.lines) << testing::PrintToString(c.bytes);
    }
}

TEST_F(TextFileTest, MissingFolderFailsWithAWarning) {
    LogCapture capture;
    EXPECT_FALSE(TextFile::WriteAllText(PathOf("missing/save.txt"), "data"));
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
    EXPECT_TRUE(capture.Contains("missing/save.txt"));
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

TEST_F(TextFileTest, FailedWriteKeepsTheOldContent) {
    WriteRaw("save.txt", "old content");
    // Cap the file size so that the write into the temporary file breaks off midway.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write call fail with an error instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = saved;
    // Lowering just the soft limit means it can be raised again afterwards. The 4096-byte text
    // cannot fit into 16 bytes.
    capped.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &capped), 0);
    bool written;
    {
        LogCapture capture;
        written = TextFile::WriteAllText(PathOf("save.txt"), std::string(4096, 'x'));
        // An ASSERT here would return from the test with the process-wide size limit and signal
        // handling still changed.
        EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(TextFile::ReadAllText(PathOf("save.txt")), "old content");
    EXPECT_EQ(FolderEntries(), Lines{"save.txt"});
}

TEST_F(TextFileTest, FailedRenameLeavesTheTargetAndNoTemporary) {
    // A file cannot be renamed over a directory, so this write gets as far as the rename and fails
    // there.
    fs::create_directories(folder_ / "save.txt" / "inner");
    LogCapture capture;
    EXPECT_FALSE(TextFile::WriteAllText(PathOf("save.txt"), "data"));
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
    EXPECT_TRUE(fs::is_directory(folder_ / "save.txt" / "inner"));
    EXPECT_EQ(FolderEntries(), Lines{"save.txt"});
}

TEST_F(TextFileTest, ReadingAMissingFileWarnsAndGivesNothing) {
    LogCapture capture;
    EXPECT_EQ(TextFile::ReadAllLines(PathOf("none.txt")), std::nullopt);
    EXPECT_EQ(TextFile::ReadAllText(PathOf("none.txt")), std::nullopt);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 2u);
    EXPECT_FALSE(TextFile::Exists(PathOf("none.txt")));
    EXPECT_FALSE(TextFile::Exists(folder_.string()));
}

TEST_F(TextFileTest, CreateDirectoriesMakesParentsAndReportsFailure) {
    EXPECT_TRUE(TextFile::CreateDirectories(PathOf("a/b/c")));
    EXPECT_TRUE(fs::is_directory(folder_ / "a/b/c"));
    EXPECT_TRUE(TextFile::CreateDirectories(PathOf("a/b/c")));
    // A regular file where the parent folder should be makes the path impossible to create.
    WriteRaw("plain", "x");
    LogCapture capture;
    EXPECT_FALSE(TextFile::CreateDirectories(PathOf("plain/sub")));
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
}
