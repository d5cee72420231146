#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/math/Color.h"

class Material;
class Texture2D;

// The city's materials, made in code when the city is generated: facades with a
// window pattern in four styles, and plain colours for roads, parks, water and things.
class CityMaterials {
  public:
    static constexpr int kFacadeStyles = 4;

    CityMaterials();

    Material* facade(int style) const { return facades_[static_cast<size_t>(style % kFacadeStyles)]; }
    Material* asphalt() const { return asphalt_; }
    Material* marking() const { return marking_; }
    Material* sidewalk() const { return sidewalk_; }
    Material* grass() const { return grass_; }
    Material* water() const { return water_; }
    Material* apron() const { return apron_; }
    // One material per colour, shared by every user of that colour.
    Material* Solid(const std::string& name, const Color& color);

  private:
    static Texture2D* WindowTexture(const Color& wall, const Color& glass, const Color& lit,
                                    int windowsPerBay);
    static Material* Textured(const std::string& name, Texture2D* texture, const Color& tint);

    std::array<Material*, kFacadeStyles> facades_{};
    Material* asphalt_ = nullptr;
    Material* marking_ = nullptr;
    Material* sidewalk_ = nullptr;
    Material* grass_ = nullptr;
    Material* water_ = nullptr;
    Material* apron_ = nullptr;
    std::map<std::string, Material*> solids_;
};
