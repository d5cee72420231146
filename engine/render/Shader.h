#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

enum class BlendMode { Opaque, AlphaBlend, Additive, Multiply };

// How a shader draws: its GLSL and fixed state. The sources omit the
// "#version" line, which the renderer adds ("330 core" on desktop, "300 es"
// on phones); everything else is written to compile on both.
struct ShaderSource {
    std::string vertex;
    std::string fragment;
    BlendMode blend = BlendMode::Opaque;
    bool zWrite = true;
    bool zTest = true;
    bool cullBack = true;
    bool lit = false;                     // receives the scene lights and ambient
    bool fullScreen = false;              // an image effect drawn by Blit
    bool sky = false;                     // a sky drawn behind the scene (RenderSettings::skybox)
    int renderQueue = 2000;               // 2000 geometry, 2450 alpha test, 3000 transparent, 4000 overlay
    std::vector<std::string> properties;  // named parameters it reads, for Material::HasProperty
};

// A named program. Shader::Find gives the built-in programs and any
// registered later; materials refer to shaders by these names.
class Shader : public Object {
  public:
    Shader(std::string name, ShaderSource source);
    ~Shader() override;

    // Exact name first; a leading "Mobile/" or "Legacy Shaders/" is dropped and
    // families ("Transparent/…", "Particles/…", "Unlit/…") fall back to their
    // base program. Null, with one warning, for an unknown name.
    static Shader* Find(std::string_view name);
    // Adds (or replaces) a program under `name`; the engine keeps it.
    static Shader* Register(std::string name, ShaderSource source);
    static std::vector<std::string> RegisteredNames();

    const ShaderSource& source() const { return source_; }
    bool isSupported() const { return true; }
    int renderQueue() const { return source_.renderQueue; }
    bool HasProperty(std::string_view property) const;

    // The linked GL program (compiled on first use); 0 headless or when it fails to build.
    unsigned glProgram();
    int UniformLocation(const std::string& name);

  private:
    ShaderSource source_;
    unsigned program_ = 0;
    bool failed_ = false;
    std::vector<std::pair<std::string, int>> uniforms_;
};
