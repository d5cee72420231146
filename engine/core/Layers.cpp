/*
 * Holds one table of 32 layer names for the whole process and converts between names, indices and
 * bit masks. It is filled with default names on first use, and changes last until ResetNames.
 */
#include "engine/core/Layers.h"

#include <array>

namespace {
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> table = [] {
        std::array<std::string, 32> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return table;
}
}  // namespace

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? names()[static_cast<size_t>(layer)] : std::string();
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name could match slot 3.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names()[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::GetMask(std::initializer_list<std::string_view> list) {
    int mask = 0;
    for (auto n : list) {
        int layer = NameToLayer(n);
        // Unknown names add no bit. With the default names, "Water" and "UI" give 16 | 32 = 48.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void Layers::ResetNames() {
    auto& t = names();
    t = {};
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
}
