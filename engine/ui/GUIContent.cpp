/*
 * Provides one shared empty content and registers the struct's fields by name.
 */
#include "engine/ui/GUIContent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

const GUIContent& GUIContent::none() {
    static const GUIContent empty;
    return empty;
}

REGISTER_STRUCT(GUIContent) {
    FIELDS(text, image, tooltip);
}
