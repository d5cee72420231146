#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

// Camera effect: the picture rolls vertically like a television out of sync.
class ShaderEffect_Unsync : public Behaviour {
  public:
    enum class Movement { JUMPING_FullOnly, SCROLLING_FullOnly, STATIC };

    Movement movement = Movement::STATIC;
    float speed = 1.0f;
    float position = 0.0f;

    void Awake() override;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  private:
    Ref<Material> material_;
};
