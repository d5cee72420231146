#pragma once

#include "engine/core/Ref.h"
#include "game/framework/foundation/GuiGeneric.h"

class Material;

// Keeps a fading value for a material.
class NormalMaterial : public ::GuiGeneric {
  public:
    Ref<::Material> material;

    void StartExtended() override;
    // Writes the fading value into the material's alpha; the day/night cycle only keeps the value.
    void UpdateFading();
};
