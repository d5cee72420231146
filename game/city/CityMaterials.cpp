#include "game/city/CityMaterials.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace {

// Texels per window bay (one floor high, one bay wide).
constexpr int kBayTexels = 32;
// Every few windows is lit, so the facades do not read as one flat pattern.
constexpr int kLitEvery = 5;

struct FacadeStyle {
    Color wall, glass, lit;
    int windowsPerBay;
};

const FacadeStyle kStyles[CityMaterials::kFacadeStyles] = {
    {{0.62f, 0.33f, 0.25f, 1}, {0.16f, 0.22f, 0.30f, 1}, {0.95f, 0.85f, 0.55f, 1}, 2},  // brick
    {{0.70f, 0.70f, 0.68f, 1}, {0.20f, 0.28f, 0.36f, 1}, {0.90f, 0.90f, 0.75f, 1}, 1},  // concrete
    {{0.80f, 0.72f, 0.55f, 1}, {0.25f, 0.30f, 0.35f, 1}, {0.95f, 0.80f, 0.50f, 1}, 2},  // sandstone
    {{0.30f, 0.40f, 0.50f, 1}, {0.45f, 0.62f, 0.75f, 1}, {0.85f, 0.95f, 1.00f, 1}, 1},  // glass tower
};

}  // namespace

CityMaterials::CityMaterials() {
    for (int i = 0; i < kFacadeStyles; ++i) {
        const FacadeStyle& s = kStyles[i];
        facades_[static_cast<size_t>(i)] =
            Textured("CityFacade" + std::to_string(i), WindowTexture(s.wall, s.glass, s.lit, s.windowsPerBay),
                     Color::white);
    }
    // Ground colours are dark: the full daylight ambient and a high sun light level surfaces twice.
    asphalt_ = Solid("CityAsphalt", Color(0.12f, 0.12f, 0.13f, 1));
    marking_ = Solid("CityMarking", Color(0.55f, 0.55f, 0.50f, 1));
    sidewalk_ = Solid("CitySidewalk", Color(0.34f, 0.33f, 0.31f, 1));
    grass_ = Solid("CityGrass", Color(0.14f, 0.32f, 0.12f, 1));
    water_ = Solid("CityWater", Color(0.06f, 0.18f, 0.32f, 1));
    apron_ = Solid("CityApron", Color(0.27f, 0.27f, 0.26f, 1));
}

Material* CityMaterials::Solid(const std::string& name, const Color& color) {
    auto it = solids_.find(name);
    if (it != solids_.end()) return it->second;
    Material* m = World::current().CreateAsset<Material>(Shader::Find("Standard"));
    m->SetName(name);
    m->SetColor(color);
    solids_[name] = m;
    return m;
}

Texture2D* CityMaterials::WindowTexture(const Color& wall, const Color& glass, const Color& lit,
                                        int windowsPerBay) {
    // Several bays side by side so that lit windows do not repeat in every bay.
    const int bays = kLitEvery;
    auto* tex = World::current().CreateAsset<Texture2D>(kBayTexels * bays, kBayTexels);
    const int windowWidth = kBayTexels / windowsPerBay;
    for (int y = 0; y < kBayTexels; ++y)
        for (int x = 0; x < kBayTexels * bays; ++x) {
            const int wx = x % windowWidth;
            const bool inWindow = y >= 9 && y < 27 && wx >= 4 && wx < windowWidth - 4;
            const bool isLit = (x / windowWidth) % kLitEvery == 2;
            tex->SetPixel(x, y, inWindow ? (isLit ? lit : glass) : wall);
        }
    tex->Apply();
    return tex;
}

Material* CityMaterials::Textured(const std::string& name, Texture2D* texture, const Color& tint) {
    Material* m = World::current().CreateAsset<Material>(Shader::Find("Standard"));
    m->SetName(name);
    m->SetColor(tint);
    m->SetMainTexture(texture);
    // The texture holds kLitEvery bays side by side; one bay per unit of u.
    m->SetMainTextureScale(Vector2(1.0f / static_cast<float>(kLitEvery), 1.0f));
    return m;
}
