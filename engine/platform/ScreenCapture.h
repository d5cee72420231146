#pragma once

#include <string>

// Screenshots of the window: the frame being drawn is written as PNG just
// before it is shown. Headless runs have nothing to capture and log a warning.
class ScreenCapture {
  public:
    static void CaptureScreenshot(const std::string& path);
};
