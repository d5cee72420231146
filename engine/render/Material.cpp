/*
 * Keeps a shader's parameter values in maps keyed by name and builds materials from JSON files.
 * Resources::Load reaches LoadMaterialAsset, which goes through LoadFromFile and FromJson to
 * ReadMaterial, and that fills the material with the same public setters game code uses. A bad
 * value is reported through the ContentReader and skipped, so one mistake does not cost the rest
 * of the file. Getters do not insert: an unset name yields a default, which is why HasProperty can
 * be false for a name that still reads as a colour.
 */
#include "engine/render/Material.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/Resources.h"
#include "engine/services/Debug.h"

namespace {

// Names whose unset colour reads as white instead of clear black. defaultMaterial() relies on
// this, since it never sets a colour.
bool IsWhiteByDefault(std::string_view name) {
    return name == "_Color" || name == "_TintColor";
}

// Reads one value as a reflected field of type T would read it, so colours and vectors are
// written the same way in materials as in scenes.
template <class T>
bool ReadValue(ContentReader& reader, const nlohmann::json& v, T& out, std::string_view field) {
    std::string error;
    if (ReadFieldValue(*reflection::CodecOf<T>(), &out, v, nullptr, error)) return true;
    reader.Error({}, field, error);
    return false;
}

// Each named entry of the object member `key` handed to `read(name, value, field)`.
template <class Read>
void ForEachNamed(ContentReader& reader, const nlohmann::json& j, const char* key, Read read) {
    const nlohmann::json* table = ContentReader::Member(j, key);
    if (!table) return;
    if (!table->is_object()) {
        reader.Error({}, key, "expected an object of name: value, not " + ContentReader::Describe(*table));
        return;
    }
    for (auto& [name, value] : table->items()) read(name, value, std::string(key) + "." + name);
}

// Keys that are absent leave the material's current values alone. Order matters where two keys
// reach the same entry: "color" is applied before "colors", and "colors" before "vectors", so a
// "_Color" given in a later table replaces the earlier one.
void ReadMaterial(Material& m, const nlohmann::json& j, ContentReader& reader) {
    std::string shader;
    if (reader.Read(j, "shader", shader, {})) {
        // An unknown name keeps the shader set at construction, so the material can still be drawn
        // with something.
        if (Shader* s = Shader::Find(shader))
            m.SetShader(s);
        else
            reader.Error({}, "shader",
                         "no shader named '" + shader + "'; " +
                             (m.shader() ? m.shader()->name() : std::string("no shader")) + " stays");
    }
    if (const auto* v = ContentReader::Member(j, "color")) {
        // Values are read into a local and set only on success, so a failed read never reaches the
        // material.
        Color color = m.color();
        if (ReadValue(reader, *v, color, "color")) m.SetColor(color);
    }
    std::string texture;
    if (reader.Read(j, "mainTexture", texture, {})) m.SetMainTexture(Resources::Load<Texture2D>(texture));
    if (const auto* v = ContentReader::Member(j, "mainTextureOffset")) {
        Vector2 offset = m.mainTextureOffset();
        if (ReadValue(reader, *v, offset, "mainTextureOffset")) m.SetMainTextureOffset(offset);
    }
    if (const auto* v = ContentReader::Member(j, "mainTextureScale")) {
        Vector2 scale = m.mainTextureScale();
        if (ReadValue(reader, *v, scale, "mainTextureScale")) m.SetMainTextureScale(scale);
    }
    int queue = 0;
    if (reader.Read(j, "renderQueue", queue, {})) m.SetRenderQueue(queue);
    ForEachNamed(reader, j, "floats",
                 [&](const std::string& name, const nlohmann::json& v, const std::string& field) {
                     float f = 0;
                     if (ContentReader::ToFloat(v, f))
                         m.SetFloat(name, f);
                     else
                         reader.Error({}, field, "expected a number, not " + ContentReader::Describe(v));
                 });
    ForEachNamed(reader, j, "colors",
                 [&](const std::string& name, const nlohmann::json& v, const std::string& field) {
                     Color c = Color::white;
                     if (ReadValue(reader, v, c, field)) m.SetColor(name, c);
                 });
    ForEachNamed(reader, j, "vectors",
                 [&](const std::string& name, const nlohmann::json& v, const std::string& field) {
                     Vector4 vector;
                     if (ReadValue(reader, v, vector, field)) m.SetVector(name, vector);
                 });
    ForEachNamed(reader, j, "textures",
                 [&](const std::string& name, const nlohmann::json& v, const std::string& field) {
                     std::string textureName;
                     if (ContentReader::ToText(v, textureName))
                         m.SetTexture(name, Resources::Load<Texture2D>(textureName));
                     else
                         reader.Error({}, field,
                                      "expected a texture name, not " + ContentReader::Describe(v));
                 });
    // Keywords are read last because a value that is not a list returns from the whole function. A
    // key read below this block would be skipped in that case.
    if (const auto* keywords = ContentReader::Member(j, "keywords")) {
        if (!keywords->is_array()) {
            reader.Error({}, "keywords",
                         "expected a list of names, not " + ContentReader::Describe(*keywords));
            return;
        }
        for (const auto& k : *keywords) {
            // Entries of the wrong type are reported one by one, and the valid names around them
            // are still enabled.
            if (k.is_string())
                m.EnableKeyword(k.get<std::string>());
            else
                reader.Error({}, "keywords", "expected a name, not " + ContentReader::Describe(k));
        }
    }
}

// The probe separates a missing file from a broken one: a missing file gives null before any
// ContentReader is involved, while one that opens goes on to be parsed and have its problems
// reported.
std::unique_ptr<Object> LoadMaterialAsset(const std::string& name) {
    std::string path = Resources::ContentPath("materials/" + name + ".json");
    std::ifstream probe(path);
    if (!probe) return nullptr;
    return Material::LoadFromFile(path, name);
}

// The bool exists only so that its initializer runs during static initialization and registers the
// loader.
[[maybe_unused]] const bool kLoaderRegistered = [] {
    Resources::RegisterLoader(TypeRegistry::Of<Material>(), LoadMaterialAsset);
    return true;
}();

}  // namespace

Material::Material() : Material(Shader::Find("Standard")) {}

Material::Material(Shader* shader) : shader_(shader) {
    SetName("New Material");
}

Material::Material(const Material* source) {
    if (!source) {
        shader_ = Shader::Find("Standard");
        return;
    }
    SetName(source->name());
    shader_ = source->shader_;
    CopyPropertiesFromMaterial(source);
}

// Replaces the maps rather than merging them, so a value set only on this material is lost. The
// name and shader are not touched; the copying constructor sets those itself.
void Material::CopyPropertiesFromMaterial(const Material* other) {
    if (!other || other == this) return;
    // The raw field is copied, not renderQueue(), so a source that follows its shader's queue
    // gives a copy that does too.
    renderQueue_ = other->renderQueue_;
    floats_ = other->floats_;
    vectors_ = other->vectors_;
    matrices_ = other->matrices_;
    textures_ = other->textures_;
    st_ = other->st_;
    keywords_ = other->keywords_;
}

// A negative stored value means "not set", so SetRenderQueue(-1) goes back to following the
// shader. Without a shader the result is 2000.
int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : 2000;
}

void Material::SetFloat(std::string_view name, float value) {
    floats_[std::string(name)] = value;
}

// The maps compare with std::less<>, so a string_view is looked up without building a std::string.
// Only the setters need one, for the key.
float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

// Colours share vectors_ with SetVector, so GetVector on the same name returns (r, g, b, a) and
// the last setter called wins.
void Material::SetColor(std::string_view name, const Color& value) {
    vectors_[std::string(name)] = Vector4(value.r, value.g, value.b, value.a);
}

Color Material::GetColor(std::string_view name) const {
    auto it = vectors_.find(name);
    if (it == vectors_.end()) return IsWhiteByDefault(name) ? Color::white : Color(0, 0, 0, 0);
    return Color(it->second);
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    vectors_[std::string(name)] = value;
}

// Unset names give zero here even for "_Color", where GetColor would give white.
Vector4 Material::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4::zero : it->second;
}

void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
    matrices_[std::string(name)] = value;
}

Matrix4x4 Material::GetMatrix(std::string_view name) const {
    auto it = matrices_.find(name);
    return it == matrices_.end() ? Matrix4x4::identity : it->second;
}

// Setting null still stores an entry, so HasProperty is then true while GetTexture returns null.
void Material::SetTexture(std::string_view name, Texture* value) {
    textures_[std::string(name)] = value;
}

Texture* Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

// Offset and scale share one vector, so the existing one is read first to keep the other half.
// With nothing set it starts from scale one and offset zero: an offset of (0.25, 0.5) is stored as
// (1, 1, 0.25, 0.5).
void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    Vector4 st = st_.count(name) ? st_.find(name)->second : Vector4(1, 1, 0, 0);
    st.z = offset.x;
    st.w = offset.y;
    st_[std::string(name)] = st;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = st_.find(name);
    return it == st_.end() ? Vector2::zero : Vector2(it->second.z, it->second.w);
}

// The counterpart of SetTextureOffset: a first scale of (2, 3) is stored as (2, 3, 0, 0), and an
// offset set earlier survives.
void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    Vector4 st = st_.count(name) ? st_.find(name)->second : Vector4(1, 1, 0, 0);
    st.x = scale.x;
    st.y = scale.y;
    st_[std::string(name)] = st;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = st_.find(name);
    return it == st_.end() ? Vector2::one : Vector2(it->second.x, it->second.y);
}

// Offsets, scales and keywords do not count as properties; a name known only through them is false
// unless the shader has it.
bool Material::HasProperty(std::string_view name) const {
    if (floats_.count(name) || vectors_.count(name) || matrices_.count(name) || textures_.count(name))
        return true;
    return shader_ && shader_->HasProperty(name);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Found first and erased by iterator because, before C++23, erasing by key would need a
    // std::string.
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.count(keyword) > 0;
}

std::unique_ptr<Material> Material::LoadFromFile(const std::string& path, const std::string& name) {
    ContentReader reader(path);
    auto doc = reader.ReadFile();
    if (!doc) return nullptr;
    return FromJson(*doc, name, path);
}

// Only a document that is not an object gives null. The material starts on the Standard shader,
// which ReadMaterial keeps when the file names none or an unknown one.
std::unique_ptr<Material> Material::FromJson(const nlohmann::json& doc, const std::string& name,
                                             const std::string& label) {
    ContentReader reader(label);
    if (!doc.is_object()) {
        reader.Error("a material file holds an object with 'shader' and 'color', not " +
                     ContentReader::Describe(doc));
        return nullptr;
    }
    auto m = std::make_unique<Material>();
    m->SetName(name);
    ReadMaterial(*m, doc, reader);
    return m;
}

// One material per World, made on first request and again if the cached Ref no longer resolves.
// Callers share the instance, so changing it changes every user of it.
Material* Material::placeholder() {
    static std::map<const World*, Ref<Material>> cache;
    if (Material* m = cache[&World::current()].get()) return m;
    Material* m = World::current().CreateAsset<Material>(Shader::Find("Unlit/Color"));
    m->SetName("Missing Material");
    m->SetColor(Color::magenta);
    cache[&World::current()] = m;
    return m;
}

// Cached per World in the same way as placeholder(). Its white comes from GetColor's default for
// "_Color", not from a stored value.
Material* Material::defaultMaterial() {
    static std::map<const World*, Ref<Material>> cache;
    if (Material* m = cache[&World::current()].get()) return m;
    Material* m = World::current().CreateAsset<Material>(Shader::Find("Standard"));
    m->SetName("Default-Material");
    cache[&World::current()] = m;
    return m;
}

REGISTER_CLASS(Material, Object) {}
