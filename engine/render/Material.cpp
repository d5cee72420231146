#include "engine/render/Material.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/services/Debug.h"

namespace {

bool IsWhiteByDefault(std::string_view name) {
    return name == "_Color" || name == "_TintColor";
}

Vector4 ReadVector(const nlohmann::json& j, Vector4 fallback) {
    if (!j.is_array()) return fallback;
    float v[4] = {fallback.x, fallback.y, fallback.z, fallback.w};
    for (size_t i = 0; i < 4 && i < j.size(); ++i)
        if (j[i].is_number()) v[i] = j[i].get<float>();
    return {v[0], v[1], v[2], v[3]};
}

void ReadMaterial(Material& m, const nlohmann::json& j, const std::string& file) {
    if (j.contains("shader") && j["shader"].is_string()) {
        if (Shader* s = Shader::Find(j["shader"].get<std::string>())) m.SetShader(s);
    }
    if (j.contains("color")) m.SetColor(Color(ReadVector(j["color"], Vector4::one)));
    if (j.contains("mainTexture") && j["mainTexture"].is_string())
        m.SetMainTexture(Resources::Load<Texture2D>(j["mainTexture"].get<std::string>()));
    if (j.contains("mainTextureOffset")) {
        Vector4 v = ReadVector(j["mainTextureOffset"], Vector4::zero);
        m.SetMainTextureOffset({v.x, v.y});
    }
    if (j.contains("mainTextureScale")) {
        Vector4 v = ReadVector(j["mainTextureScale"], Vector4::one);
        m.SetMainTextureScale({v.x, v.y});
    }
    if (j.contains("renderQueue") && j["renderQueue"].is_number_integer())
        m.SetRenderQueue(j["renderQueue"].get<int>());
    if (auto it = j.find("floats"); it != j.end() && it->is_object()) {
        for (auto& [k, v] : it->items()) {
            if (v.is_number())
                m.SetFloat(k, v.get<float>());
            else
                Debug::LogWarning(file + ": float '" + k + "' is not a number");
        }
    }
    if (auto it = j.find("colors"); it != j.end() && it->is_object())
        for (auto& [k, v] : it->items()) m.SetColor(k, Color(ReadVector(v, Vector4::one)));
    if (auto it = j.find("vectors"); it != j.end() && it->is_object())
        for (auto& [k, v] : it->items()) m.SetVector(k, ReadVector(v, Vector4::zero));
    if (auto it = j.find("textures"); it != j.end() && it->is_object())
        for (auto& [k, v] : it->items())
            if (v.is_string()) m.SetTexture(k, Resources::Load<Texture2D>(v.get<std::string>()));
    if (auto it = j.find("keywords"); it != j.end() && it->is_array())
        for (auto& k : *it)
            if (k.is_string()) m.EnableKeyword(k.get<std::string>());
}

std::unique_ptr<Object> LoadMaterialAsset(const std::string& name) {
    std::string path = Resources::ContentPath("materials/" + name + ".json");
    std::ifstream probe(path);
    if (!probe) return nullptr;
    return Material::LoadFromFile(path, name);
}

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

void Material::CopyPropertiesFromMaterial(const Material* other) {
    if (!other || other == this) return;
    renderQueue_ = other->renderQueue_;
    floats_ = other->floats_;
    vectors_ = other->vectors_;
    matrices_ = other->matrices_;
    textures_ = other->textures_;
    st_ = other->st_;
    keywords_ = other->keywords_;
}

int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : 2000;
}

void Material::SetFloat(std::string_view name, float value) {
    floats_[std::string(name)] = value;
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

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

void Material::SetTexture(std::string_view name, Texture* value) {
    textures_[std::string(name)] = value;
}

Texture* Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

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

bool Material::HasProperty(std::string_view name) const {
    if (floats_.count(name) || vectors_.count(name) || matrices_.count(name) || textures_.count(name))
        return true;
    return shader_ && shader_->HasProperty(name);
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.count(keyword) > 0;
}

std::unique_ptr<Material> Material::LoadFromFile(const std::string& path, const std::string& name) {
    std::ifstream file(path);
    if (!file) {
        Debug::LogWarning("Material '" + name + "': cannot open " + path);
        return nullptr;
    }
    nlohmann::json j = nlohmann::json::parse(file, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogWarning("Material '" + name + "': " + path + " is not a JSON object");
        return nullptr;
    }
    auto m = std::make_unique<Material>();
    m->SetName(name);
    ReadMaterial(*m, j, path);
    return m;
}

Material* Material::placeholder() {
    static std::map<const World*, Ref<Material>> cache;
    if (Material* m = cache[&World::current()].get()) return m;
    Material* m = World::current().CreateAsset<Material>(Shader::Find("Unlit/Color"));
    m->SetName("Missing Material");
    m->SetColor(Color::magenta);
    cache[&World::current()] = m;
    return m;
}

Material* Material::defaultMaterial() {
    static std::map<const World*, Ref<Material>> cache;
    if (Material* m = cache[&World::current()].get()) return m;
    Material* m = World::current().CreateAsset<Material>(Shader::Find("Standard"));
    m->SetName("Default-Material");
    cache[&World::current()] = m;
    return m;
}

REGISTER_CLASS(Material, Object) {}
