#include "engine/render/Shader.h"

#include <algorithm>
#include <set>

#include "engine/core/TypeRegistry.h"
#include "engine/platform/GL.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderPipeline.h"
#include "engine/services/Debug.h"

namespace {

// Desktop GL 3.3; a GLES 3 build swaps this line for "#version 300 es".
constexpr const char* kVersionLine = "#version 330 core\n";
constexpr const char* kPrelude = "precision highp float;\n";

GLuint Compile(GLenum stage, const std::string& body, const std::string& name) {
    std::string src = std::string(kVersionLine) + kPrelude + body;
    const char* text = src.c_str();
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof(log), nullptr, log);
        Debug::LogError("Shader '" + name + "' does not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

std::string StripPrefix(std::string_view name) {
    for (std::string_view prefix : {"Mobile/", "Legacy Shaders/"})
        if (name.substr(0, prefix.size()) == prefix) return std::string(name.substr(prefix.size()));
    return std::string(name);
}

std::string Family(const std::string& name) {
    if (name.rfind("Particles/", 0) == 0)
        return name.find("Add") != std::string::npos ? "Particles/Additive" : "Particles/Alpha Blended";
    if (name.rfind("Transparent/", 0) == 0) return "Transparent/Diffuse";
    if (name.rfind("Unlit/", 0) == 0)
        return name.find("Transparent") != std::string::npos ? "Unlit/Transparent" : "Unlit/Texture";
    if (name.rfind("Sprites/", 0) == 0 || name.rfind("UI/", 0) == 0) return "Sprites/Default";
    if (name.rfind("Self-Illumin/", 0) == 0 || name.rfind("Skybox/", 0) == 0) return "Unlit/Texture";
    if (name == "Bumped Diffuse" || name == "Specular" || name == "Bumped Specular" || name == "VertexLit" ||
        name.rfind("Nature/", 0) == 0 || name.rfind("Standard", 0) == 0)
        return "Standard";
    return "";
}

}  // namespace

Shader::Shader(std::string name, ShaderSource source) : source_(std::move(source)) {
    SetName(std::move(name));
}

Shader::~Shader() {
    if (program_ && !Platform::isHeadless()) glDeleteProgram(program_);
}

Shader* Shader::Find(std::string_view name) {
    RenderPipeline* p = RenderPipeline::instance();
    if (!p) return nullptr;
    if (Shader* s = p->FindShader(name)) return s;
    std::string stripped = StripPrefix(name);
    if (Shader* s = p->FindShader(stripped)) return s;
    std::string family = Family(stripped);
    if (!family.empty())
        if (Shader* s = p->FindShader(family)) return s;
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(name)).second)
        Debug::LogWarning("Shader not found: '" + std::string(name) + "'");
    return nullptr;
}

Shader* Shader::Register(std::string name, ShaderSource source) {
    RenderPipeline::AddShaderSource(name, source);
    RenderPipeline* p = RenderPipeline::instance();
    return p ? p->FindShader(name) : nullptr;
}

std::vector<std::string> Shader::RegisteredNames() {
    return RenderPipeline::ShaderNames();
}

bool Shader::HasProperty(std::string_view property) const {
    return std::find(source_.properties.begin(), source_.properties.end(), property) !=
           source_.properties.end();
}

unsigned Shader::glProgram() {
    if (program_ || failed_ || Platform::isHeadless()) return program_;
    GLuint vs = Compile(GL_VERTEX_SHADER, source_.vertex, name());
    GLuint fs = Compile(GL_FRAGMENT_SHADER, source_.fragment, name());
    if (vs && fs) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glBindAttribLocation(program_, 0, "a_Position");
        glBindAttribLocation(program_, 1, "a_Normal");
        glBindAttribLocation(program_, 2, "a_UV");
        glBindAttribLocation(program_, 3, "a_Color");
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
            Debug::LogError("Shader '" + name() + "' does not link: " + log);
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    failed_ = program_ == 0;
    return program_;
}

int Shader::UniformLocation(const std::string& uniform) {
    for (auto& [n, loc] : uniforms_)
        if (n == uniform) return loc;
    int loc = program_ ? glGetUniformLocation(program_, uniform.c_str()) : -1;
    uniforms_.emplace_back(uniform, loc);
    return loc;
}

REGISTER_CLASS(Shader, Object) {}
