/*
 * Holds the program-wide settings and desktop services of the engine: quit flag, opening web
 * addresses, data folders, language, platform and frame rate. Everything lives in one
 * ApplicationState, which the static methods read and change through State(). Paths are worked out
 * on first use and then kept, while the language is looked up on each call unless one was set.
 * Setters replace the defaults, so those for paths and language belong before the first code that
 * reads the value.
 */
#include "engine/services/Application.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/services/Debug.h"

namespace {

// An empty optional means that nothing was set or worked out yet, which is different from an empty
// string.
struct ApplicationState {
    bool quitRequested = false;
    // When empty, addresses go to the desktop's opener.
    Application::UrlOpener urlOpener;
    std::optional<std::string> dataPath;
    std::optional<std::string> persistentDataPath;
    // True once creating the folder was tried for the current path, even if it failed.
    bool persistentDataPathReady = false;
    // Wins over languageFromCode, which in turn wins over the environment.
    std::optional<SystemLanguage> languageOverride;
    std::optional<SystemLanguage> languageFromCode;
    int targetFrameRate = -1;
#if defined(__ANDROID__)
    RuntimePlatform platform = RuntimePlatform::Android;
#elif defined(_WIN32)
    RuntimePlatform platform = RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    RuntimePlatform platform = RuntimePlatform::OSXPlayer;
#else
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
#endif
    bool focused = true;
    bool runInBackground = false;
    std::string version = "1.0";
    std::string productName = "Dead City";
};

// Built on the first call, so even a static initialiser in another file can use it.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

std::string Lowercase(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Lowercase(text.substr(0, prefix.size())) == prefix;
}

// Treats a variable that is set but empty like one that is missing.
const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Starts `program url` in a grandchild so that nothing is left to reap and
// the browser outlives us; no shell ever sees the address.
bool LaunchDetached(const char* program, const std::string& url) {
    // Two forks: this process waits only for the short-lived child, and the grandchild runs the
    // program. True means that the first fork worked, not that the program started.
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // The child leaves at once, so the grandchild is adopted by the system. _exit skips exit
        // handlers and does not flush stdio buffers copied from the parent.
        if (fork() != 0) _exit(0);
        // A new session cuts the tie to our terminal, so its signals don't reach the browser.
        setsid();
        int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        // The address is passed as one argument of its own, so characters such as & or ; have no
        // special meaning.
        char* argv[] = {const_cast<char*>(program), const_cast<char*>(url.c_str()), nullptr};
        execvp(program, argv);
        // Reached only when execvp fails. Without it the grandchild would carry on as a second
        // copy of the engine.
        _exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait, which is then repeated so that the child is still reaped.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

// Tries HOME, then the user database, and falls back to the current folder.
std::string HomeFolder() {
    if (const char* home = Environment("HOME")) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

std::string DefaultPersistentDataPath() {
    const char* xdg = Environment("XDG_DATA_HOME");
    // Relative values are invalid for XDG_DATA_HOME and must be ignored.
    std::string base = xdg && xdg[0] == '/' ? std::string(xdg) : HomeFolder() + "/.local/share";
    // With HOME at /home/me and no XDG_DATA_HOME, the base is /home/me/.local/share.
    return base + "/deadcity";
}

struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

// Codes must be lower case, since the lookup compares them with lowered text. Several codes may
// share a language, as the three for Norwegian do. Chinese is absent because "zh" needs its script
// or region and is handled before the search.
constexpr std::array kLanguageCodes{
    LanguageCode{"en", SystemLanguage::English},   LanguageCode{"fr", SystemLanguage::French},
    LanguageCode{"it", SystemLanguage::Italian},   LanguageCode{"de", SystemLanguage::German},
    LanguageCode{"es", SystemLanguage::Spanish},   LanguageCode{"pt", SystemLanguage::Portuguese},
    LanguageCode{"ru", SystemLanguage::Russian},   LanguageCode{"ja", SystemLanguage::Japanese},
    LanguageCode{"ko", SystemLanguage::Korean},    LanguageCode{"nl", SystemLanguage::Dutch},
    LanguageCode{"pl", SystemLanguage::Polish},    LanguageCode{"tr", SystemLanguage::Turkish},
    LanguageCode{"sv", SystemLanguage::Swedish},   LanguageCode{"nb", SystemLanguage::Norwegian},
    LanguageCode{"nn", SystemLanguage::Norwegian}, LanguageCode{"no", SystemLanguage::Norwegian},
    LanguageCode{"da", SystemLanguage::Danish},    LanguageCode{"fi", SystemLanguage::Finnish},
    LanguageCode{"cs", SystemLanguage::Czech},     LanguageCode{"el", SystemLanguage::Greek},
    LanguageCode{"hu", SystemLanguage::Hungarian}, LanguageCode{"uk", SystemLanguage::Ukrainian},
    LanguageCode{"ar", SystemLanguage::Arabic},    LanguageCode{"he", SystemLanguage::Hebrew},
    LanguageCode{"iw", SystemLanguage::Hebrew},
};

// A traditional script or region says so; everything else, "zh" alone included,
// is the Simplified Chinese that most speakers read.
SystemLanguage ChineseVariant(std::string_view rest) {
    std::string tag = Lowercase(rest);
    // Leaves one separator, so the matching below has to check only for hyphens.
    for (char& c : tag)
        if (c == '_') c = '-';
    // Matches whole parts only: "tw" is found in "hant-tw" but not in "twx".
    auto has = [&tag](std::string_view part) {
        std::size_t at = tag.find(part);
        return at != std::string::npos && (at == 0 || tag[at - 1] == '-') &&
               (at + part.size() == tag.size() || tag[at + part.size()] == '-');
    };
    // The script is tested before the region, so "zh-Hans-HK" is Simplified although Hong Kong
    // alone would mean Traditional.
    if (has("hant")) return SystemLanguage::ChineseTraditional;
    if (has("hans")) return SystemLanguage::ChineseSimplified;
    if (has("tw") || has("hk") || has("mo")) return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
}

// Returns nullopt for a code we do not know.
std::optional<SystemLanguage> LanguageFromTag(std::string_view tag) {
    // Cuts the encoding and modifier: "pt_BR.UTF-8" becomes "pt_BR", then splits into "pt" and
    // "BR". When no separator is found, npos makes substr keep the whole text.
    std::size_t end = tag.find_first_of(".@");
    tag = tag.substr(0, end);
    std::size_t split = tag.find_first_of("_-");
    std::string language = Lowercase(tag.substr(0, split));
    std::string_view rest = split == std::string_view::npos ? std::string_view{} : tag.substr(split + 1);
    // The plain C and POSIX locales name no language, so "C.UTF-8" counts as English, and so does
    // an empty tag.
    if (language.empty() || language == "c" || language == "posix") return SystemLanguage::English;
    if (language == "zh") return ChineseVariant(rest);
    for (const LanguageCode& entry : kLanguageCodes)
        if (entry.code == language) return entry.language;
    return std::nullopt;
}

// Follows the usual locale precedence. The first variable with a value decides, even if its
// language is unknown; later ones are not tried.
SystemLanguage LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = Environment(name)) return Application::LanguageFromLocale(value);
    return SystemLanguage::English;
}

}  // namespace

// Only raises a flag, which stays up until ResetQuit. Whoever runs the main loop has to poll it.
void Application::Quit() {
    State().quitRequested = true;
}

bool Application::isQuitRequested() {
    return State().quitRequested;
}

void Application::ResetQuit() {
    State().quitRequested = false;
}

bool Application::IsOpenableUrl(std::string_view url) {
    std::size_t schemeLength = StartsWithNoCase(url, "https://")  ? 8
                               : StartsWithNoCase(url, "http://") ? 7
                                                                  : 0;
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, non-ASCII bytes could be negative and would fail the test for control
        // characters.
        unsigned char u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogWarning("Application::OpenURL: refused \"" + std::string(url) +
                          "\": only http:// and https:// addresses are opened");
        return false;
    }
    std::string address(url);
    // A custom opener replaces the desktop one and counts as success whatever it does, but it
    // still sees only addresses that passed the check.
    if (State().urlOpener) {
        State().urlOpener(address);
        return true;
    }
    if (!LaunchDetached("xdg-open", address)) {
        Debug::LogWarning("Application::OpenURL: could not start the desktop opener for " + address);
        return false;
    }
    return true;
}

void Application::SetUrlOpener(UrlOpener opener) {
    State().urlOpener = std::move(opener);
}

// The environment is read once, so later changes to DEADCITY_CONTENT have no effect. The reference
// points into the shared state and shows a new value after SetDataPath.
const std::string& Application::dataPath() {
    ApplicationState& state = State();
    if (!state.dataPath) {
        const char* content = Environment("DEADCITY_CONTENT");
        state.dataPath = content ? content : "content";
    }
    return *state.dataPath;
}

void Application::SetDataPath(std::string path) {
    State().dataPath = std::move(path);
}

// Creates the folder on the first call for each path. A failure is logged once and the path is
// returned anyway, so callers must still handle failed writes.
const std::string& Application::persistentDataPath() {
    ApplicationState& state = State();
    if (!state.persistentDataPath) state.persistentDataPath = DefaultPersistentDataPath();
    if (!state.persistentDataPathReady) {
        std::error_code error;
        // The error_code overload reports failure without throwing.
        std::filesystem::create_directories(*state.persistentDataPath, error);
        if (error)
            Debug::LogWarning("Application: cannot create the data folder " + *state.persistentDataPath +
                              ": " + error.message());
        state.persistentDataPathReady = true;
    }
    return *state.persistentDataPath;
}

// An empty path brings back the default, worked out anew on the next read. Clearing the ready flag
// makes that read create the new folder.
void Application::SetPersistentDataPath(std::string path) {
    if (path.empty())
        State().persistentDataPath.reset();
    else
        State().persistentDataPath = std::move(path);
    State().persistentDataPathReady = false;
}

SystemLanguage Application::systemLanguage() {
    const ApplicationState& state = State();
    if (state.languageOverride) return *state.languageOverride;
    if (state.languageFromCode) return *state.languageFromCode;
    return LanguageFromEnvironment();
}

void Application::SetSystemLanguage(SystemLanguage language) {
    State().languageOverride = language;
}

// Empty text is refused here because LanguageFromTag would take it for English. An unknown code
// leaves the earlier choice in place, and a known one stays hidden while SetSystemLanguage's value
// is set.
bool Application::SetLanguageCode(std::string_view code) {
    std::optional<SystemLanguage> language = code.empty() ? std::nullopt : LanguageFromTag(code);
    if (!language) {
        Debug::LogWarning("Application: unknown language code \"" + std::string(code) + "\"");
        return false;
    }
    State().languageFromCode = language;
    return true;
}

// Clears both levels, so the environment decides again.
void Application::ClearLanguageOverride() {
    State().languageOverride.reset();
    State().languageFromCode.reset();
}

// An unlisted language such as "xx_YY" gives Unknown instead of a fallback to English.
SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    return LanguageFromTag(locale).value_or(SystemLanguage::Unknown);
}

// Returns the enumerator's own spelling, so the Chinese names have no space. The views point at
// literals and stay valid.
std::string_view Application::LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Dutch:
            return "Dutch";
        case SystemLanguage::Polish:
            return "Polish";
        case SystemLanguage::Turkish:
            return "Turkish";
        case SystemLanguage::Swedish:
            return "Swedish";
        case SystemLanguage::Norwegian:
            return "Norwegian";
        case SystemLanguage::Danish:
            return "Danish";
        case SystemLanguage::Finnish:
            return "Finnish";
        case SystemLanguage::Czech:
            return "Czech";
        case SystemLanguage::Greek:
            return "Greek";
        case SystemLanguage::Hungarian:
            return "Hungarian";
        case SystemLanguage::Ukrainian:
            return "Ukrainian";
        case SystemLanguage::Arabic:
            return "Arabic";
        case SystemLanguage::Hebrew:
            return "Hebrew";
        case SystemLanguage::Unknown:
            return "Unknown";
    }
    // Reached only by a value outside the enumerators, for instance from a cast integer.
    return "Unknown";
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and all negative values become -1, so readers have a single "no target" value to test.
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

RuntimePlatform Application::platform() {
    return State().platform;
}

// Replaces the platform chosen at compile time, which also changes what isMobilePlatform answers.
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}

bool Application::isMobilePlatform() {
    RuntimePlatform p = State().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

bool Application::isFocused() {
    return State().focused;
}

// Stores the state for others to read; nothing here pauses or resumes because of it.
void Application::SetFocused(bool focused) {
    State().focused = focused;
}

bool Application::runInBackground() {
    return State().runInBackground;
}

void Application::SetRunInBackground(bool run) {
    State().runInBackground = run;
}

const std::string& Application::version() {
    return State().version;
}

// References handed out by version() see the new text, since the same string is assigned.
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}

const std::string& Application::productName() {
    return State().productName;
}

void Application::SetProductName(std::string name) {
    State().productName = std::move(name);
}
