#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Shader.h"

class World;

// The shader programs of one engine, by name. The sources are shared by every
// engine of the process (the built-ins first, then any registered later);
// each engine makes its own Shader objects from them.
class ShaderLibrary {
  public:
    explicit ShaderLibrary(World& world);

    // Exact name only; Shader::Find adds the fallbacks.
    Shader* Find(std::string_view name) const;
    // Adds or replaces a source for every engine, and this engine's program.
    void Add(const std::string& name, const ShaderSource& source);

    // Adds or replaces a source for engines made from now on.
    static void AddSource(const std::string& name, const ShaderSource& source);
    static std::vector<std::string> Names();

  private:
    World& world_;
    std::map<std::string, Ref<Shader>, std::less<>> shaders_;
};
