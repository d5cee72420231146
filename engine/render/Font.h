#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

// A typeface by file (content/fonts/NAME.ttf); the interface loads the glyphs.
class Font : public Object {
  public:
    std::string path;
    int fontSize = 16;
    bool dynamic = true;

    // Loader for Resources: finds content/fonts/NAME.ttf or .otf; null when missing.
    static std::unique_ptr<Font> LoadFromContent(const std::string& name);
};
