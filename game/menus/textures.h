/*
 * Declares the component that puts a randomly drawn texture on its object's renderer each time it
 * is enabled.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Texture;

// Random texture when enabled.
class textures : public ::Behaviour {
  public:
    // Choose among 13 textures instead of 3.
    bool cars = false;
    // The first three slots serve both modes; the ones after them are drawn when cars is set.
    Ref<::Texture> texture1;
    Ref<::Texture> texture2;
    Ref<::Texture> texture3;
    Ref<::Texture> texture4;
    Ref<::Texture> texture5;
    Ref<::Texture> texture6;
    Ref<::Texture> texture7;
    Ref<::Texture> texture8;
    Ref<::Texture> texture9;
    Ref<::Texture> texture10;
    Ref<::Texture> texture11;
    Ref<::Texture> texture12;
    Ref<::Texture> texture13;

    void OnEnable() override;
};
