#pragma once

#include <string>
#include <string_view>

// A snapshot of an Animator layer's current (or next) state.
struct AnimatorStateInfo {
    std::string name;
    std::string layerName;
    std::string tag;
    float normalizedTime = 0.0f;  // whole part counts the loops
    float length = 0.0f;          // seconds of one pass at the state's speed
    float speed = 1.0f;
    bool loop = false;
    int shortNameHash = 0;
    int fullPathHash = 0;

    // "Walk" or "Base Layer.Walk".
    bool IsName(std::string_view stateName) const {
        return !name.empty() &&
               (stateName == name ||
                (stateName.size() == layerName.size() + 1 + name.size() &&
                 stateName.substr(0, layerName.size()) == layerName && stateName[layerName.size()] == '.' &&
                 stateName.substr(layerName.size() + 1) == name));
    }
    bool IsTag(std::string_view t) const { return !tag.empty() && t == tag; }
};
