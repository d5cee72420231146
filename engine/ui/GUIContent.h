#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

// What a control shows: a text, an image or both, and a tooltip.
struct GUIContent {
    GUIContent() = default;
    GUIContent(std::string t) : text(std::move(t)) {}
    GUIContent(const char* t) : text(t ? t : "") {}
    GUIContent(Texture* i) : image(i) {}
    GUIContent(std::string t, Texture* i) : text(std::move(t)), image(i) {}

    std::string text;
    Ref<Texture> image;
    std::string tooltip;

    static const GUIContent& none();
};
