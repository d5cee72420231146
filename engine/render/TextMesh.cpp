/*
 * Turns a component's text into a mesh of small quads and keeps that mesh until the text or a key
 * made from the layout fields changes. BuildMesh strips tags, splits the text into lines, measures
 * them all, then prints and places them one by one, because anchoring and alignment need the
 * widest line first. Positions stay in font units, y downwards, until the last step scales and
 * flips them. Enabled components are listed in a shared registry.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <sstream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Registry.h"
#include "engine/services/RunState.h"

namespace {

const RunSlot<Registry<TextMesh>> runRegistry;

Registry<TextMesh>& Texts() {
    return *runRegistry;
}

// Drops everything from a '<' to the next '>', whatever stands between: "<b>Hi</b>" gives "Hi". A
// '<' with no '>' after it is kept as text.
std::string StripTags(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// The stroke font's glyph cell is about 7 units high at the size below.
constexpr float kGlyphHeight = 7.0f;
constexpr float kLineHeight = 12.0f;

}  // namespace

// Returns a separate vector, so a caller's loop isn't disturbed when a text is enabled or disabled
// meanwhile.
std::vector<TextMesh*> TextMesh::allTextMeshes() {
    return Texts().Items();
}
void TextMesh::OnEnable() {
    Texts().Add(this);
}
void TextMesh::OnDisable() {
    Texts().Remove(this);
}

Mesh* TextMesh::BuildMesh() {
    int size = fontSize > 0 ? fontSize : 13;
    // Folds the layout fields into one number; the defaults give 13 * 131 + 1000 * 977 + 100 * 31
    // = 981803. Fractions are cut off, so characterSize counts in steps of about a thousandth.
    int key = size * 131 + static_cast<int>(anchor) * 7 + static_cast<int>(alignment) +
              static_cast<int>(characterSize * 1000.0f) * 977 + static_cast<int>(lineSpacing * 100.0f) * 31 +
              static_cast<int>(offsetZ * 1000.0f) * 7919;
    Mesh* mesh = mesh_.get();
    if (mesh && builtText_ == text && builtKey_ == key) return mesh;
    if (!mesh) {
        mesh = World::current().CreateAsset<Mesh>();
        mesh->SetName("Text");
        mesh_ = mesh;
    }
    builtText_ = text;
    builtKey_ = key;
    std::string plain = richText ? StripTags(text) : text;
    std::vector<std::string> lines;
    std::stringstream ss(plain);
    // A blank line in the middle is kept as an empty entry, but a final newline adds none. Empty
    // text gives no lines and so an empty mesh.
    for (std::string line; std::getline(ss, line);) lines.push_back(line);
    std::vector<float> widths;
    float maxWidth = 0.0f;
    for (std::string& l : lines) {
        widths.push_back(static_cast<float>(stb_easy_font_width(l.data())));
        maxWidth = std::max(maxWidth, widths.back());
    }
    float step = kLineHeight * lineSpacing;
    // The last line adds its glyph height, not a full step: three lines at spacing 1 are 12 * 2 +
    // 7 = 31 high. The empty case is split off because size() - 1 would wrap round.
    float totalHeight = lines.empty() ? 0.0f : step * (lines.size() - 1) + kGlyphHeight;
    std::vector<Vector3> v;
    std::vector<int> tris;
    // Reused for each line; at 64 bytes a quad it holds 1024 quads.
    std::vector<char> buffer(64 * 1024);
    unsigned char white[4] = {255, 255, 255, 255};
    // Size 10 with characterSize 1 gives 1/7, which makes a 7-unit glyph one unit high.
    float scale = characterSize * size / (10.0f * kGlyphHeight);
    // Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, so
    // column 2, row 1.
    int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    float ax = column == 0 ? 0.0f : (column == 1 ? -maxWidth * 0.5f : -maxWidth);
    float ay = row == 0 ? 0.0f : (row == 1 ? totalHeight * 0.5f : totalHeight);
    for (size_t i = 0; i < lines.size(); ++i) {
        float align = alignment == TextAlignment::Left     ? 0.0f
                      : alignment == TextAlignment::Center ? (maxWidth - widths[i]) * 0.5f
                                                           : maxWidth - widths[i];
        int quads =
            stb_easy_font_print(0, 0, lines[i].data(), white, buffer.data(), static_cast<int>(buffer.size()));
        for (int q = 0; q < quads; ++q) {
            int base = static_cast<int>(v.size());
            for (int k = 0; k < 4; ++k) {
                // A printed vertex takes 16 bytes: three floats for the position, then four colour
                // bytes, which are not read here.
                const float* p = reinterpret_cast<const float*>(buffer.data() + (q * 4 + k) * 16);
                float x = p[0] + align + ax, y = p[1] + step * i - ay;
                v.emplace_back(x * scale, -y * scale, offsetZ);
            }
            tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    // Emptied first so that old triangles never refer to a shorter vertex list.
    mesh->Clear();
    std::vector<Color> colors(v.size(), Color::white);
    mesh->SetVertices(std::move(v));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

REGISTER_ENUM(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
              "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");
REGISTER_ENUM(TextAlignment, "Left", "Center", "Right");
REGISTER_COMPONENT(TextMesh, Component) {
    FIELDS(text, font, fontSize, characterSize, lineSpacing, offsetZ, anchor, alignment, color, richText,
           tabSize);
}
