/*
 * Resolves an effect's shader, builds its material on demand and switches the effect off when
 * either image effects or the shader are unsupported. The material is cached until OnDisable
 * destroys it; a later material() call then builds a new one.
 */
#include "engine/render/ImageEffectBase.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/SystemInfo.h"

Material* ImageEffectBase::material() {
    if (Material* m = material_.get()) return m;
    // Repeated in Start, so either may run first.
    if (!shader && defaultShaderName()) shader = Shader::Find(defaultShaderName());
    if (!shader) return nullptr;
    Material* m = World::current().CreateAsset<Material>(shader.get());
    m->SetName(shader->name() + " (effect)");
    material_ = m;
    return m;
}

void ImageEffectBase::Start() {
    if (!SystemInfo::supportsImageEffects()) {
        SetEnabled(false);
        return;
    }
    if (!shader && defaultShaderName()) shader = Shader::Find(defaultShaderName());
    if (!shader || !shader->isSupported()) SetEnabled(false);
}

void ImageEffectBase::OnDisable() {
    if (Material* m = material_.get()) Object::Destroy(m);
    material_ = nullptr;
}

REGISTER_COMPONENT(ImageEffectBase, Behaviour) {
    FIELDS(shader);
}
