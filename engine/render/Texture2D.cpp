/*
 * Holds images in memory as rows of RGBA pixels, bottom row first, and passes them to the render
 * back end when a GL name is asked for. Pixel edits, resizing and loading raise version_, which
 * tells a changed image from an unchanged one. Resources reaches the PNG loader here through a
 * registration made at start-up, and a file that can't be used becomes a checkered placeholder.
 * Constructors and the destructor keep a shared set of live textures, which IsAlive consults.
 */
#include "engine/render/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/services/Debug.h"

namespace {

// The set is a local static, so it exists by the time the first texture is made, even one built
// during static initialisation.
std::set<const Texture2D*>& Live() {
    static std::set<const Texture2D*> live;
    return live;
}

// The cache is keyed by world and name, so each world gets a texture of its own. The colour is not
// in the key: one name must stand for one colour.
Texture2D* Solid(const char* name, const Color& c) {
    static std::map<std::pair<const World*, std::string>, Ref<Texture2D>> cache;
    auto key = std::make_pair(&World::current(), std::string(name));
    // The lookup adds an empty entry the first time; a null result, then or later, leads to a new
    // texture.
    if (Texture2D* t = cache[key].get()) return t;
    Texture2D* t = World::current().CreateAsset<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    t->SetName(name);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) t->SetPixel(x, y, c);
    t->Apply();
    cache[key] = t;
    return t;
}

// Returns a texture in every case: a missing or undecodable file gives a warning and a
// placeholder, so callers needn't handle null.
std::unique_ptr<Object> LoadTextureAsset(const std::string& name) {
    std::string path = Resources::ContentPath("textures/" + name + ".png");
    std::ifstream file(path, std::ios::binary);
    std::unique_ptr<Texture2D> texture;
    if (file) {
        // The extra brackets round the first argument stop this from being parsed as a function
        // declaration.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        texture = std::make_unique<Texture2D>();
        if (!texture->LoadImage(bytes)) {
            Debug::LogWarning("Texture '" + name + "': " + path +
                              " is not a readable image; using a placeholder");
            texture = Texture2D::MakePlaceholder(name);
        }
    } else {
        Debug::LogWarning("Texture '" + name + "' not found (" + path + "); using a placeholder");
        texture = Texture2D::MakePlaceholder(name);
    }
    texture->SetName(name);
    return texture;
}

// The initialiser runs for its side effect, before main asks for textures; the value itself is
// never read.
[[maybe_unused]] const bool kLoaderRegistered = [] {
    Resources::RegisterLoader(TypeRegistry::Of<Texture2D>(), LoadTextureAsset);
    return true;
}();

}  // namespace

Texture2D::Texture2D() : Texture2D(1, 1) {}

// The format and mipmap flag are just recorded; pixels take four channels whatever the format. One
// bad side resets both, so -3 x 20 becomes 1 x 1. New images start as opaque light grey.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Debug::LogWarning("Texture2D: invalid size " + std::to_string(width) + " x " +
                          std::to_string(height) + "; using 1 x 1");
        width = height = 1;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height, Color32(205, 205, 205, 255));
    Live().insert(this);
}

// Without a back end, as in a headless run, there is no device copy to release.
Texture2D::~Texture2D() {
    Live().erase(this);
    if (RenderBackend* backend = RenderBackend::current()) backend->ReleaseTexture(gpu_);
}

// Looks the address up without following it, so a pointer to a destroyed texture may be passed.
bool Texture2D::IsAlive(const Texture2D* texture) {
    return texture && Live().count(texture) > 0;
}

// Repeat adds the size after the first % because C++ keeps the sign: with width 4, -1 gives -1,
// then 3. The other modes clamp to the edge. The constructor and Resize keep both sides at 1 or
// more, so % has a valid divisor.
void Texture2D::Wrap(int& x, int& y) const {
    if (wrapMode == TextureWrapMode::Repeat) {
        x = ((x % width_) + width_) % width_;
        y = ((y % height_) + height_) % height_;
    } else {
        x = std::clamp(x, 0, width_ - 1);
        y = std::clamp(y, 0, height_ - 1);
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    Wrap(x, y);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

// Unlike GetPixel, coordinates outside the image are not wrapped or clamped: the write is dropped
// and the version stays as it was.
void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = Color32(color);
    ++version_;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Converting NaN or infinity to int is undefined, so such input reads the first pixel.
    if (!std::isfinite(u) || !std::isfinite(v)) return GetPixel(0, 0);
    // Pixel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives 1.5, an even mix
    // of pixels 1 and 2. At u = 0 it gives -0.5; floor makes that pixel -1, which GetPixel wraps
    // or clamps, and keeps the blend weight at 0.5.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
    float tx = fx - x, ty = fy - y;
    Color a = Color::LerpUnclamped(GetPixel(x, y), GetPixel(x + 1, y), tx);
    Color b = Color::LerpUnclamped(GetPixel(x, y + 1), GetPixel(x + 1, y + 1), tx);
    return Color::LerpUnclamped(a, b, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
    return {pixels_.begin(), pixels_.end()};
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != pixels_.size()) {
        Debug::LogWarning("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for " +
                          std::to_string(pixels_.size()) + " pixels");
        return;
    }
    // Converts each colour to its byte form on the way in, so reading back may give slightly
    // rounded values.
    std::copy(colors.begin(), colors.end(), pixels_.begin());
    ++version_;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != pixels_.size()) {
        Debug::LogWarning("Texture2D.SetPixels32: wrong number of colours");
        return;
    }
    pixels_ = colors;
    ++version_;
}

// Marks the image as changed; nothing is sent from here, as the device copy is left to glTexture.
void Texture2D::Apply(bool, bool) {
    ++version_;
}

// The old picture is discarded, not scaled. A refused size leaves the image untouched, where the
// constructor would fall back to 1 x 1.
bool Texture2D::Resize(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height, Color32());
    ++version_;
    return true;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& data) {
    if (data.empty()) return false;
    int w = 0, h = 0, n = 0;
    // The reader's own flip setting is process-wide and would turn every later
    // reader's images over; the rows are turned here instead.
    unsigned char* img = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &n, 4);
    // No member has been written yet, so a failed decode keeps the old picture.
    if (!img) return false;
    width_ = w;
    height_ = h;
    pixels_.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Our rows run bottom-up, like GL; the file's top-down.
            const unsigned char* p = img + (static_cast<size_t>(h - 1 - y) * w + x) * 4;
            pixels_[static_cast<size_t>(y) * w + x] = Color32(p[0], p[1], p[2], p[3]);
        }
    stbi_image_free(img);
    // A placeholder that receives real image data stops counting as one.
    placeholder_ = false;
    ++version_;
    return true;
}

// Turns the rows back to top-down, the reverse of LoadImage, so encoding and loading again keeps
// the picture upright.
std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> out;
    std::vector<uint8_t> rows(static_cast<size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Color32& c = pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x];
            uint8_t* p = &rows[(static_cast<size_t>(y) * width_ + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    // The writer takes a plain function pointer, so the lambda captures nothing and gets the
    // output vector through ctx. If encoding fails, the result stays empty.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, width_, height_, 4, rows.data(), width_ * 4);
    return out;
}

// Squares are two pixels wide: (0, 0) is black, (2, 0) magenta, (2, 2) black again. Point
// filtering keeps their edges sharp. Warning about the missing image is left to the caller.
std::unique_ptr<Texture2D> Texture2D::MakePlaceholder(const std::string& name) {
    auto t = std::make_unique<Texture2D>(8, 8, TextureFormat::RGBA32, false);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) t->SetPixel(x, y, ((x / 2 + y / 2) % 2) ? Color::magenta : Color::black);
    t->filterMode = FilterMode::Point;
    t->placeholder_ = true;
    t->SetName(name);
    return t;
}

Texture2D* Texture2D::LoadFromFile(const std::string& name) {
    return Resources::Load<Texture2D>(name);
}
Texture2D* Texture2D::whiteTexture() {
    return Solid("white", Color::white);
}
Texture2D* Texture2D::blackTexture() {
    return Solid("black", Color::black);
}

// The back end gets gpu_ along with the image, so its record of the device copy stays with this
// texture.
unsigned Texture2D::glTexture() {
    RenderBackend* backend = RenderBackend::current();
    return backend ? backend->SyncTexture(*this, gpu_) : 0;
}

REGISTER_ENUM(TextureFormat, "RGBA32", "RGB24", "Alpha8", "ARGB32");
REGISTER_CLASS(Texture2D, Texture) {}
