#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Names of the 32 object layers. Layer 2, "Ignore Raycast", is left out of default query masks.
class Layers {
  public:
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kDefaultRaycastMask = ~(1 << kIgnoreRaycast);

    static std::string LayerToName(int layer);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static void SetName(int layer, std::string name);
    static int GetMask(std::initializer_list<std::string_view> names);
    static void ResetNames();
};
