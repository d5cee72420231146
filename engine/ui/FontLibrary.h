#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct ImFont;
struct ImFontAtlas;

// The glyph atlas every interface text draws from, shared by all engines of
// the process: DejaVu Sans (Latin, Cyrillic) in four styles with the CJK font
// merged into each. Latin and Cyrillic are baked up front; CJK ideographs are
// baked as texts that use them show up, so the atlas stays small and quick to
// build. A glyph no font has draws as a box.
class FontLibrary {
  public:
    static FontLibrary& Get();

    ImFontAtlas* atlas() { return atlas_; }
    // The face for a style; never null once built.
    ImFont* Face(bool bold, bool italic);
    // Pixel size the glyphs are baked at; texts of other sizes scale them.
    float bakedSize() const { return bakedSize_; }
    // Notes the characters of `utf8` that the atlas lacks; they are baked by the next Rebuild().
    void Require(std::string_view utf8);
    // Bakes the atlas again when new characters were required (or it was never built).
    // Returns true when it did, so a renderer can upload the new texture.
    bool Rebuild();
    bool built() const { return built_; }
    // Bumped by every rebuild.
    int generation() const { return generation_; }
    bool HasGlyph(uint32_t codepoint);
    // Font files in use (empty entries for styles that fell back to the regular face).
    const std::vector<std::string>& files() const { return files_; }

    static constexpr uint32_t kMissingGlyph = 0x25A1;  // white square

  private:
    FontLibrary();
    ~FontLibrary();
    void Build();
    bool Baked(uint32_t codepoint) const;
    void UseBoxForMissing(ImFont* font);

    ImFontAtlas* atlas_;
    ImFont* faces_[4] = {};
    std::set<uint32_t> extra_;  // required characters outside the base ranges
    std::set<uint32_t> baked_;
    std::vector<uint16_t> cjkRanges_;
    std::vector<std::string> files_;
    float bakedSize_ = 24.0f;
    bool dirty_ = true;
    bool built_ = false;
    int generation_ = 0;
};

// Decodes one UTF-8 character at `i` (advancing it); bad bytes give U+FFFD.
uint32_t DecodeUtf8(std::string_view s, size_t& i);
