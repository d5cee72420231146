#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Shader.h"

// The programs every engine starts with: surface shaders by their usual
// names and the image-effect shaders the game's camera effects ask for.
std::vector<std::pair<std::string, ShaderSource>> BuiltinShaderSources();
