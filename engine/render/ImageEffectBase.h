#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

// Base of full-screen effects on a camera: holds the effect's shader and a
// material made from it on first use. An effect without a usable shader
// switches itself off at Start.
class ImageEffectBase : public Behaviour {
  public:
    Ref<Shader> shader;

    Material* material();
    void Start() override;
    void OnDisable() override;

  protected:
    // The shader to use when none is set in the scene.
    virtual const char* defaultShaderName() const { return nullptr; }

  private:
    Ref<Material> material_;
};
