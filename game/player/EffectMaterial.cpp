/*
 * Finds the shader first and creates the material in the current world only when it exists, so a
 * failed lookup leaves no asset behind.
 */
#include "game/player/EffectMaterial.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/services/Debug.h"

Material* EffectMaterial::Create(std::string_view shaderName, std::string_view effect) {
    Shader* shader = Shader::Find(shaderName);
    if (!shader) {
        Debug::LogWarning(std::string(effect) + ": no shader '" + std::string(shaderName) +
                          "'; the picture is shown unchanged");
        return nullptr;
    }
    Material* m = World::current().CreateAsset<Material>(shader);
    // Shader "Blur" for effect "Pause" is named "Blur (Pause)".
    m->SetName(std::string(shaderName) + " (" + std::string(effect) + ")");
    return m;
}
