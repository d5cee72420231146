#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

// A shader and its parameter values. "_Color" and "_MainTex" (with its offset
// and scale) are the usual main colour and texture.
class Material : public Object {
  public:
    Material();
    explicit Material(Shader* shader);
    // A copy of another material's shader and values.
    explicit Material(const Material* source);

    Shader* shader() const { return shader_.get(); }
    void SetShader(Shader* shader) { shader_ = shader; }

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* t) { SetTexture("_MainTex", t); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& s) { SetTextureScale("_MainTex", s); }
    // The shader's queue unless set.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetColor(std::string_view name, const Color& value);
    // White for "_Color" and "_TintColor" when unset, else clear black.
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    Vector4 GetVector(std::string_view name) const;
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    Matrix4x4 GetMatrix(std::string_view name) const;
    void SetTexture(std::string_view name, Texture* value);
    Texture* GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view name) const;
    // True when the shader reads it or a value was set.
    bool HasProperty(std::string_view name) const;

    void EnableKeyword(std::string_view keyword) { keywords_.insert(std::string(keyword)); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& shaderKeywords() const { return keywords_; }
    void CopyPropertiesFromMaterial(const Material* other);

    // Loads content/materials/NAME.json (see Material.cpp); null with a warning when broken.
    static std::unique_ptr<Material> LoadFromFile(const std::string& path, const std::string& name);
    // Builds a material from its file form; problems are errors naming `label`. Null when `doc`
    // is not an object.
    static std::unique_ptr<Material> FromJson(const nlohmann::json& doc, const std::string& name,
                                              const std::string& label);
    // The shared magenta material that stands in for missing ones.
    static Material* placeholder();
    // The shared white lit material new primitives start with.
    static Material* defaultMaterial();

    // For the renderer.
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, Matrix4x4, std::less<>>& matrices() const { return matrices_; }
    const std::map<std::string, Ref<Texture>, std::less<>>& textures() const { return textures_; }
    const std::map<std::string, Vector4, std::less<>>& textureTransforms() const { return st_; }

  private:
    Ref<Shader> shader_;
    int renderQueue_ = -1;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;  // colours too
    std::map<std::string, Matrix4x4, std::less<>> matrices_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::map<std::string, Vector4, std::less<>> st_;  // scale xy, offset zw
    std::set<std::string, std::less<>> keywords_;
};
