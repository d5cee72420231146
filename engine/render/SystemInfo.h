#pragma once

#include <string>

// What the graphics device can do.
class SystemInfo {
  public:
    static bool supportsImageEffects();
    static bool supportsRenderTextures();
    static bool supportsComputeShaders() { return false; }
    static std::string graphicsDeviceName();
    static int graphicsMemorySize();
};
