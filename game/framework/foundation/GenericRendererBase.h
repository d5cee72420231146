#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Renderer;

// Hides its renderers for a moment after set-up.
class GenericRendererBase : public ::Behaviour {
  public:
    bool renderersHaveToBeEnabled = true;
    float timeToEnableRenderers = 0.0f;
    std::vector<Ref<::Renderer>> rendererList;

    void Start() override;
    void Update() override;
    // Hides every renderer for two seconds.
    void HideRenderers();

  private:
    void SetRenderersEnabled(bool enabled);
};
