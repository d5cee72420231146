#pragma once

#include <string_view>

class Material;

// Makes the material of a full-screen effect from its shader's name; null (with one warning naming the
// effect) when the renderer has no such shader, and the effect then copies the picture unchanged.
class EffectMaterial {
  public:
    static Material* Create(std::string_view shaderName, std::string_view effect);
};
