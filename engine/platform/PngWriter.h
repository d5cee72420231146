#pragma once

#include <string>

// Writes 8-bit pixels (`channels` per pixel, rows bottom-up when `bottomUp`,
// as GL reads them) to a PNG file, creating missing folders. Logs and returns
// false on failure.
bool WritePng(const std::string& path, int width, int height, int channels, const unsigned char* pixels,
              bool bottomUp);
