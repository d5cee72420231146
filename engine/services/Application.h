#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class SystemLanguage {
    English,
    French,
    Italian,
    German,
    Spanish,
    Portuguese,
    Russian,
    ChineseSimplified,
    // Only a traditional script or region ("zh-Hant", "zh_TW") gives this; bare "zh" is simplified.
    ChineseTraditional,
    Japanese,
    Korean,
    Dutch,
    Polish,
    Turkish,
    Swedish,
    Norwegian,
    Danish,
    Finnish,
    Czech,
    Greek,
    Hungarian,
    Ukrainian,
    Arabic,
    Hebrew,
    Unknown,
};

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGLPlayer };

// Process-wide facts about the running game and the machine it runs on.
class Application {
  public:
    using UrlOpener = std::function<void(const std::string&)>;

    // Asks the frame loop to stop after the current frame.
    static void Quit();
    static bool isQuitRequested();
    static void ResetQuit();

    // Opens an http:// or https:// address in the desktop's browser; anything
    // else is refused with a warning. Returns whether the address was handed on.
    static bool OpenURL(std::string_view url);
    // Replaces the desktop opener (tests capture instead of launching); an empty
    // function brings the desktop opener back.
    static void SetUrlOpener(UrlOpener opener);
    static bool IsOpenableUrl(std::string_view url);

    // The content folder: set explicitly, else $DEADCITY_CONTENT, else "content".
    static const std::string& dataPath();
    static void SetDataPath(std::string path);
    // Where saved data lives: $XDG_DATA_HOME (or ~/.local/share) + "/deadcity",
    // created on first use. Whoever changes it must reopen the stores that live in it.
    static const std::string& persistentDataPath();
    // For --data-dir and tests; an empty path goes back to the default.
    static void SetPersistentDataPath(std::string path);

    // The override (SetSystemLanguage), else the language code (SetLanguageCode),
    // else the locale from LC_ALL, LC_MESSAGES or LANG.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // Accepts codes such as "fr", "pt-BR", "zh_CN"; an unknown code is refused with a warning.
    static bool SetLanguageCode(std::string_view code);
    static void ClearLanguageOverride();
    // "ru_RU.UTF-8" gives Russian, "zh_CN" ChineseSimplified, "C", "POSIX" or "" English.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    static std::string_view LanguageName(SystemLanguage language);

    // Frames per second the loop aims for; -1 leaves it to the platform.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();

    static bool isFocused();
    static void SetFocused(bool focused);
    static bool runInBackground();
    static void SetRunInBackground(bool run);

    static const std::string& version();
    static void SetVersion(std::string version);
    static const std::string& productName();
    static void SetProductName(std::string name);
};
