#pragma once

// Values for Screen::SetSleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

// The display the game draws to. The platform layer writes the size and dpi;
// headless runs keep the defaults (1280 x 720, 96 dpi).
class Screen {
  public:
    static int width();
    static int height();
    static void SetWidth(int width);
    static void SetHeight(int height);
    static void SetSize(int width, int height);

    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);

    static float dpi();
    static void SetDpi(float dpi);

    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
};
