/*
 * Bakes the interface's glyphs into one ImGui atlas and adds characters as texts turn out to need
 * them. Require decodes a text and collects unknown characters in extra_, setting dirty_; the next
 * Rebuild runs Build, which recreates the atlas with those characters merged in from the CJK font.
 * Face and HasGlyph trigger the first build themselves, but later ones wait for an explicit
 * Rebuild. Since Build clears the atlas, an ImFont pointer from Face must not be kept across a
 * Rebuild; generation_ shows when one has happened.
 */
#include "engine/ui/FontLibrary.h"

#include <filesystem>

#include "engine/services/Debug.h"
#include "imgui.h"
#include "imgui_freetype.h"

namespace {

const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* kItalic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
const char* kBoldItalic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
const char* kCjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Latin with its supplements and extension A, Cyrillic, punctuation, currency,
// arrows and the box shown for missing glyphs.
const ImWchar kBaseRanges[] = {0x0020, 0x024F, 0x0400, 0x052F, 0x2000, 0x206F, 0x20A0,
                               0x20CF, 0x2190, 0x21FF, 0x25A0, 0x25FF, 0};
// Always from the CJK font: its punctuation and full-width forms.
const ImWchar kCjkBase[] = {0x3000, 0x303F, 0xFF00, 0xFFEF};

bool InBase(uint32_t c) {
    for (int i = 0; kBaseRanges[i]; i += 2)
        if (c >= kBaseRanges[i] && c <= kBaseRanges[i + 1]) return true;
    // This table has no closing zero, unlike kBaseRanges, so the loop is bounded by its four
    // entries.
    for (int i = 0; i < 4; i += 2)
        if (c >= kCjkBase[i] && c <= kCjkBase[i + 1]) return true;
    return false;
}

bool Exists(const char* path) {
    // With an error_code the check doesn't throw; a path that can't be examined counts as absent.
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace

// The caller must pass i below s.size(), because the lead byte is read before any length check.
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte's high bits give the number of continuation bytes: 0xE4 >> 4 is 14, so two
    // follow. A stray continuation byte such as 0x80 matches no pattern and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // Bad or cut-off sequences still advance by one byte, so a loop over the text is sure to end.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    if (extra == 0) {
        ++i;
        return c;
    }
    // The mask keeps the lead byte's payload, 0x0F for two extra bytes. E4 B8 AD starts as 4,
    // becomes 0x138, then 0x4E2D.
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh
            // on the next call.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return cp;
}

FontLibrary& FontLibrary::Get() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : atlas_(IM_NEW(ImFontAtlas)()) {}

FontLibrary::~FontLibrary() {
    IM_DELETE(atlas_);
}

ImFont* FontLibrary::Face(bool bold, bool italic) {
    if (!built_) Rebuild();
    // Bold adds 1 and italic 2, matching the order of the styles table in Build.
    ImFont* f = faces_[(bold ? 1 : 0) + (italic ? 2 : 0)];
    return f ? f : faces_[0];
}

bool FontLibrary::Baked(uint32_t c) const {
    return InBase(c) || baked_.count(c) > 0;
}

void FontLibrary::Require(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        uint32_t c = DecodeUtf8(utf8, i);
        // Glyph ranges are stored in 16 bits, so characters above 0xFFFF are left out. Those
        // already known don't set dirty_ and so cause no rebuild.
        if (c > 0xFFFF || Baked(c) || extra_.count(c)) continue;
        extra_.insert(c);
        dirty_ = true;
    }
}

bool FontLibrary::HasGlyph(uint32_t c) {
    if (!built_) Rebuild();
    return c <= 0xFFFF && faces_[0] && faces_[0]->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr;
}

bool FontLibrary::Rebuild() {
    if (!dirty_ && built_) return false;
    Build();
    dirty_ = false;
    built_ = true;
    ++generation_;
    return true;
}

void FontLibrary::Build() {
    atlas_->Clear();
    atlas_->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    files_.clear();
    // Extra characters as ranges of one, after the CJK base blocks.
    cjkRanges_.assign(std::begin(kCjkBase), std::end(kCjkBase));
    for (uint32_t c : extra_) {
        cjkRanges_.push_back(static_cast<uint16_t>(c));
        cjkRanges_.push_back(static_cast<uint16_t>(c));
    }
    // Zero ends the list. ImGui keeps the pointer instead of copying the ranges, so they live in a
    // member and must stay unchanged until the atlas is built.
    cjkRanges_.push_back(0);
    bool haveCjk = Exists(kCjk);
    const char* styles[4] = {kRegular, kBold, kItalic, kBoldItalic};
    const unsigned flags[4] = {0, ImGuiFreeTypeBuilderFlags_Bold, ImGuiFreeTypeBuilderFlags_Oblique,
                               ImGuiFreeTypeBuilderFlags_Bold | ImGuiFreeTypeBuilderFlags_Oblique};
    for (int s = 0; s < 4; ++s) {
        faces_[s] = nullptr;
        const char* file = Exists(styles[s]) ? styles[s] : (Exists(kRegular) ? kRegular : nullptr);
        if (!file) continue;
        ImFontConfig base;
        base.OversampleH = base.OversampleV = 1;
        // The regular file stands in for a missing style, and FreeType then emboldens or slants
        // it; a real style file needs no such flags.
        if (file != styles[s]) base.FontBuilderFlags = flags[s];
        faces_[s] = atlas_->AddFontFromFileTTF(file, bakedSize_, &base, kBaseRanges);
        files_.push_back(file);
        if (!haveCjk || !faces_[s]) continue;
        ImFontConfig merge;
        // Merge mode adds glyphs to the font added just before, so this has to follow its base
        // face directly within the same turn of the loop.
        merge.MergeMode = true;
        merge.OversampleH = merge.OversampleV = 1;
        merge.FontBuilderFlags = flags[s];
        atlas_->AddFontFromFileTTF(kCjk, bakedSize_, &merge, cjkRanges_.data());
    }
    if (!faces_[0]) {
        static bool warned = false;
        if (!warned)
            Debug::LogWarning(std::string("Interface fonts: ") + kRegular +
                              " is missing; using the built-in font");
        warned = true;
        faces_[0] = atlas_->AddFontDefault();
    } else if (!haveCjk) {
        static bool warned = false;
        if (!warned)
            Debug::LogWarning(std::string("Interface fonts: ") + kCjk +
                              " is missing; Chinese shows as boxes");
        warned = true;
    }
    if (!atlas_->Build()) {
        Debug::LogError("Interface fonts: building the glyph atlas failed; using the built-in font");
        atlas_->Clear();
        faces_[0] = atlas_->AddFontDefault();
        // Clear destroyed all the faces, so the old pointers have to go; Face then answers with
        // faces_[0] for the other styles.
        for (int s = 1; s < 4; ++s) faces_[s] = nullptr;
        atlas_->Build();
    }
    for (ImFont* f : faces_)
        if (f) UseBoxForMissing(f);
    // extra_ keeps its contents, so later rebuilds bake these characters again along with new
    // ones.
    baked_ = extra_;
}

void FontLibrary::UseBoxForMissing(ImFont* font) {
    // The lookup tables used here are filled by the atlas build, so this runs after it. A font
    // without the box keeps its own fallback.
    const ImFontGlyph* box = font->FindGlyphNoFallback(static_cast<ImWchar>(kMissingGlyph));
    if (!box) return;
    font->FallbackChar = static_cast<ImWchar>(kMissingGlyph);
    font->FallbackGlyph = box;
    font->FallbackAdvanceX = box->AdvanceX;
    for (int i = 0; i < font->IndexLookup.Size; ++i)
        if (font->IndexLookup[i] == static_cast<ImWchar>(-1)) font->IndexAdvanceX[i] = box->AdvanceX;
}
