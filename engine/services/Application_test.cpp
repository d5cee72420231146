/*
 * Checks how Application picks a language, filters web addresses and finds the folder for saved
 * data. Application keeps its state in static members, so one test's settings would still be there
 * for the next. The fixture therefore saves the environment variables before a test touches them,
 * gives each test its own temporary folder and resets Application when the test ends. Tests
 * replace the URL opener with a lambda that records addresses, so no browser starts, and count
 * captured warnings to prove that a refusal is reported.
 */
#include "engine/services/Application.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/services/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// Saves the variables a test changes and puts them back afterwards.
class EnvironmentGuard {
  public:
    // Must be built before the test changes a variable, because whatever is set at this moment is
    // what comes back later.
    explicit EnvironmentGuard(std::vector<std::string> names) {
        for (std::string& name : names) {
            const char* value = std::getenv(name.c_str());
            // nullopt records that the variable was unset, which differs from being set to an
            // empty string. Keeping the two apart lets the destructor unset a variable that did
            // not exist before.
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value] : saved_) Set(name, value);
    }
    // Static, so a test can change a variable without its own guard; only names given to a live
    // guard are put back.
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class ApplicationTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep test processes that run side by side out of each
        // other's folders. For a parameterised test the name contains a slash, as in "Test/Http",
        // so the path gains a level and needs create_directories.
        folder_ = fs::temp_directory_path() / ("app-test-" + std::to_string(getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left, so checks that a
        // folder was created cannot pass on old data.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        Application::ClearLanguageOverride();
        // The recording lambdas hold references to vectors local to a test body, so the opener
        // must be replaced before anything else opens an address.
        Application::SetUrlOpener({});
        Application::SetPersistentDataPath("");
        fs::remove_all(folder_);
    }

    fs::path folder_;
    // Built with the fixture, before SetUp, and destroyed after TearDown, so the variables are
    // saved before the test body and restored after Application is reset. A test that changes
    // another variable must add its name here.
    EnvironmentGuard environment_{{"LC_ALL", "LC_MESSAGES", "LANG", "XDG_DATA_HOME", "HOME"}};
};

}  // namespace

// Needs no fixture, since the locale is passed as an argument and no setting is changed.
TEST(ApplicationLanguage, ComesFromTheLocaleName) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The Chinese rows also fix the precedence: a script beats a region, so "zh-Hans-HK" is
    // simplified despite HK and "zh-Hant-CN" is traditional despite CN. Other rows show that
    // letter case, the encoding after the dot and the modifier after "@" do not matter.
    const Case cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        // Chinese is simplified unless a traditional script or region says otherwise.
        {"zh", SystemLanguage::ChineseSimplified},
        {"ZH", SystemLanguage::ChineseSimplified},
        {"zh.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh-CN", SystemLanguage::ChineseSimplified},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_CN.GB2312", SystemLanguage::ChineseSimplified},
        {"zh-SG", SystemLanguage::ChineseSimplified},
        {"zh_SG.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_Hans", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"zh-TW", SystemLanguage::ChineseTraditional},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-HK", SystemLanguage::ChineseTraditional},
        {"zh_MO.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_Hant", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh_TW.Big5@stroke", SystemLanguage::ChineseTraditional},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"en_US.UTF-8", SystemLanguage::English},
        {"EN_gb", SystemLanguage::English},
        {"fr_CA.UTF-8", SystemLanguage::French},
        {"it_IT", SystemLanguage::Italian},
        {"de_DE@euro", SystemLanguage::German},
        {"es_ES.UTF-8", SystemLanguage::Spanish},
        {"pt_BR", SystemLanguage::Portuguese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"xx_YY.UTF-8", SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language)
            << c.locale << " gave " << Application::LanguageName(Application::LanguageFromLocale(c.locale));
}

TEST_F(ApplicationTest, LanguageReadsLcAllThenLcMessagesThenLang) {
    // The machine running the test may have any of these set, so all three are cleared before the
    // first check.
    EnvironmentGuard::Set("LC_ALL", std::nullopt);
    EnvironmentGuard::Set("LC_MESSAGES", std::nullopt);
    EnvironmentGuard::Set("LANG", std::nullopt);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    EnvironmentGuard::Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German);
    EnvironmentGuard::Set("LC_MESSAGES", "fr_FR.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);
    // An empty LC_ALL counts as unset, so the French value in LC_MESSAGES still wins.
    EnvironmentGuard::Set("LC_ALL", "");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);
    EnvironmentGuard::Set("LC_ALL", "ru_RU.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Russian);
}

TEST_F(ApplicationTest, LanguageOverridesBeatTheLocale) {
    // Russian differs from every override used below, so a fall back to the locale would show up
    // at once.
    EnvironmentGuard::Set("LC_ALL", "ru_RU.UTF-8");
    EXPECT_TRUE(Application::SetLanguageCode("fr"));
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);
    EXPECT_TRUE(Application::SetLanguageCode("zh-TW"));
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
    EXPECT_TRUE(Application::SetLanguageCode("zh"));
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseSimplified);
    {
        LogCapture capture;
        EXPECT_FALSE(Application::SetLanguageCode("klingon"));
        EXPECT_FALSE(Application::SetLanguageCode(""));
        EXPECT_EQ(capture.Count(LogSeverity::Warning), 2u);
    }
    // Both refused codes leave the last accepted one, "zh", in force.
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseSimplified);
    Application::SetSystemLanguage(SystemLanguage::Italian);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Italian);
    // One call drops both the explicit language and the language code; if the code survived, the
    // result would be Chinese and not Russian.
    Application::ClearLanguageOverride();
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Russian);
}

TEST_F(ApplicationTest, OpenUrlHandsOnlyWebAddressesToTheOpener) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    // The upper-case entry shows that the scheme is matched without regard to case.
    const std::vector<std::string> accepted = {"http://example.com", "https://example.com/rate?id=7&x=%20",
                                               "HTTPS://EXAMPLE.COM/"};
    // Covers other schemes, a missing host, blanks or line breaks inside or before the address, a
    // missing scheme and a leading dash.
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com",
        "",
        "http://",
        "https:",
        "https://a b",
        "http://x\n--help",
        " https://example.com",
        "example.com",
        "-https://x",
    };
    LogCapture capture;
    for (const std::string& url : accepted) EXPECT_TRUE(Application::OpenURL(url)) << url;
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 0u);
    for (const std::string& url : refused) EXPECT_FALSE(Application::OpenURL(url)) << url;
    // Comparing whole vectors proves that the accepted addresses arrive unchanged and in order,
    // and that no refused one got through.
    EXPECT_EQ(opened, accepted);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), refused.size());
}

TEST_F(ApplicationTest, PersistentDataPathFollowsXdgAndIsCreated) {
    EnvironmentGuard::Set("XDG_DATA_HOME", (folder_ / "xdg").string());
    // Drops any path already in use, so that the next read works it out from the variables just
    // set.
    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), (folder_ / "xdg" / "deadcity").string());
    EXPECT_TRUE(fs::is_directory(folder_ / "xdg" / "deadcity"));

    // A relative XDG_DATA_HOME is not allowed and falls back to the home folder.
    EnvironmentGuard::Set("XDG_DATA_HOME", "relative/data");
    EnvironmentGuard::Set("HOME", (folder_ / "home").string());
    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), (folder_ / "home" / ".local/share/deadcity").string());
    EXPECT_TRUE(fs::is_directory(folder_ / "home" / ".local/share/deadcity"));

    // An explicit path is used as it stands, without "deadcity" appended, and its missing parent
    // "cli" is created too.
    Application::SetPersistentDataPath((folder_ / "cli" / "data").string());
    EXPECT_EQ(Application::persistentDataPath(), (folder_ / "cli" / "data").string());
    EXPECT_TRUE(fs::is_directory(folder_ / "cli" / "data"));
}

namespace {

// The name becomes part of the test's name, so it must be unique in the list and hold only
// letters, digits or underscores.
struct UrlCase {
    const char* name;
    const char* url;
    bool opened;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const UrlCase& c, std::ostream* os) {
    *os << c.name;
}

// Inherits the fixture's clean-up, so each case starts with the desktop opener and removes its own
// recorder at the end.
class OpenUrl : public ApplicationTest, public testing::WithParamInterface<UrlCase> {};

TEST_P(OpenUrl, OpensOnlyWebAddressesAndNamesWhatItRefuses) {
    const UrlCase& c = GetParam();
    std::vector<std::string> opened;
    Application::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    LogCapture capture;
    EXPECT_EQ(Application::OpenURL(c.url), c.opened);
    EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    if (c.opened) {
        EXPECT_EQ(capture.Count(LogSeverity::Warning), 0u);
    } else {
        EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
        // The warning must quote the refused address exactly; for the empty case that is the text
        // refused "".
        EXPECT_TRUE(capture.Contains(LogSeverity::Warning, std::string("refused \"") + c.url + "\""));
    }
}

INSTANTIATE_TEST_SUITE_P(Addresses, OpenUrl,
                         testing::Values(UrlCase{"Http", "http://store.example/rate", true},
                                         UrlCase{"Https", "https://store.example/more?id=3", true},
                                         UrlCase{"LocalFile", "file:///home/player/.bashrc", false},
                                         UrlCase{"Script", "javascript:alert(1)", false},
                                         UrlCase{"Empty", "", false},
                                         UrlCase{"RelativePath", "store/rate.html", false},
                                         UrlCase{"RootRelativePath", "/store/rate.html", false},
                                         UrlCase{"SchemeRelative", "//store.example/rate", false},
                                         UrlCase{"Mail", "mailto:someone@store.example", false},
                                         // An address that the desktop opener would read as an option.
                                         UrlCase{"Option", "--help", false}),
                         [](const testing::TestParamInfo<UrlCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
