#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

enum class TextureFormat { RGBA32, RGB24, Alpha8, ARGB32 };

// A CPU-side RGBA image with an optional GL copy. SetPixel and friends edit
// the CPU copy; Apply sends it to the GPU (windowed runs) on the next draw.
class Texture2D : public Texture {
  public:
    Texture2D();
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    ~Texture2D() override;

    TextureFormat format() const { return format_; }
    bool mipmaps() const { return mipChain_; }
    // Coordinates are clamped (or wrapped, with a Repeat wrap mode).
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Bilinear sample at normalised coordinates.
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    // Needs width × height colours; anything else is refused with a warning.
    void SetPixels(const std::vector<Color>& colors);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void SetPixels32(const std::vector<Color32>& colors);
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    bool Resize(int width, int height);
    // Decodes PNG, JPEG, … bytes; false (image unchanged) when they are not an image.
    bool LoadImage(const std::vector<uint8_t>& data);
    std::vector<uint8_t> EncodeToPNG() const;
    bool isReadable() const { return true; }
    // True for the stand-in made when a texture file is missing.
    bool isPlaceholder() const { return placeholder_; }

    // A 1-based counter of CPU edits; equal to uploadedVersion() once on the GPU.
    uint64_t version() const { return version_; }
    unsigned glTexture() override;

    // Loads content/textures/NAME.png; a magenta checker (with one warning) when missing.
    static Texture2D* LoadFromFile(const std::string& path);
    static std::unique_ptr<Texture2D> MakePlaceholder(const std::string& name);
    static Texture2D* whiteTexture();
    static Texture2D* blackTexture();
    // True while `texture` points at a live Texture2D (for callers holding raw pointers).
    static bool IsAlive(const Texture2D* texture);

  private:
    void Wrap(int& x, int& y) const;
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipChain_ = true;
    bool placeholder_ = false;
    std::vector<Color32> pixels_;
    uint64_t version_ = 1;
    GpuTexture gpu_;
};
