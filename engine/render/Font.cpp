/*
 * Looks up a font file by name in the content folder and, during static initialisation, registers
 * that lookup with Resources as the loader for Font.
 */
#include "engine/render/Font.h"

#include <filesystem>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Resources.h"

std::unique_ptr<Font> Font::LoadFromContent(const std::string& name) {
    // The order is a priority: if both a .ttf and an .otf exist, the .ttf wins.
    for (const char* ext : {".ttf", ".otf", ".ttc"}) {
        std::string path = Resources::ContentPath("fonts/" + name + ext);
        if (std::filesystem::exists(path)) {
            auto font = std::make_unique<Font>();
            font->SetName(name);
            font->path = path;
            return font;
        }
    }
    return nullptr;
}

namespace {
// The bool exists so that its initialiser runs.
[[maybe_unused]] const bool kLoaderRegistered = [] {
    Resources::RegisterLoader(
        TypeRegistry::Of<Font>(),
        [](const std::string& name) -> std::unique_ptr<Object> { return Font::LoadFromContent(name); });
    return true;
}();
}  // namespace

REGISTER_CLASS(Font, Object) {
    FIELDS(path, fontSize, dynamic);
}
