#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/GUIStyle.h"

class Font;

// The styles the immediate-mode controls use by default, plus custom ones by name.
class GUISkin : public Object {
  public:
    GUISkin();

    Ref<Font> font;
    GUIStyle box;
    GUIStyle button;
    GUIStyle toggle;
    GUIStyle label;
    GUIStyle window;
    std::vector<GUIStyle> customStyles;

    // A style by name (a built-in one or a custom one); none() when missing.
    GUIStyle& GetStyle(std::string_view styleName);
    GUIStyle* FindStyle(std::string_view styleName);

    // The skin every pass starts with.
    static GUISkin* builtIn();

    static void Reflect(TypeBuilder<GUISkin>& type);
};
