/*
 * Checks the image, makes the target folder, puts the rows in top-down order if needed and hands
 * them to stb_image_write.
 */
#include "engine/platform/PngWriter.h"

#include <stb_image_write.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/services/Debug.h"

bool WritePng(const std::string& path, int width, int height, int channels, const unsigned char* pixels,
              bool bottomUp) {
    if (width <= 0 || height <= 0 || channels < 1 || channels > 4 || !pixels) {
        Debug::LogWarning("Cannot write an empty image to " + path);
        return false;
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // The error code keeps filesystem errors from throwing; a folder that could not be made shows
    // up as a failed write below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    size_t stride = static_cast<size_t>(width) * channels;
    std::vector<unsigned char> rows;
    const unsigned char* data = pixels;
    if (bottomUp) {
        rows.resize(stride * height);
        // PNG stores the top row first: with height 3, output row 0 comes from source row 2.
        for (int y = 0; y < height; ++y)
            std::copy(pixels + stride * (height - 1 - y), pixels + stride * (height - y),
                      rows.begin() + stride * y);
        data = rows.data();
    }
    if (!stbi_write_png(path.c_str(), width, height, channels, data, static_cast<int>(stride))) {
        Debug::LogWarning("Cannot write the image " + path);
        return false;
    }
    return true;
}
