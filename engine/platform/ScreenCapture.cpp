/*
 * Hands the path to the running platform's queue; with no platform the request is dropped with a
 * warning.
 */
#include "engine/platform/ScreenCapture.h"

#include "engine/platform/Platform.h"
#include "engine/services/Debug.h"

void ScreenCapture::CaptureScreenshot(const std::string& path) {
    Platform* p = Platform::instance();
    if (!p) {
        Debug::LogWarning("ScreenCapture: no engine is running; " + path + " not written");
        return;
    }
    p->RequestScreenshot(path);
}
