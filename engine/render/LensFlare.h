#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Flare.h"

// A glow drawn over the scene where the object is seen by the camera.
class LensFlare : public Behaviour {
  public:
    Ref<Flare> flare;
    float brightness = 1.0f;
    Color color = Color::white;
    float fadeSpeed = 3.0f;

    static std::vector<LensFlare*> allFlares();
    void OnEnable() override;
    void OnDisable() override;
};
