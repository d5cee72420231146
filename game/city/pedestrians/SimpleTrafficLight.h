/*
 * Declares the material, colour and countdown settings of a crossing light, whose two state
 * callbacks differ only in what they hand to ShowState.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/city/pedestrians/GenericTrafficLight.h"

class Material;
class Renderer;
class Transform;
struct Color;

namespace pedestrians {

// Crossing light that swaps materials (or colours) with its state and counts down the seconds left.
class SimpleTrafficLight : public ::pedestrians::GenericTrafficLight {
  public:
    static constexpr int kWholeMaterial = -1;

    Ref<::Material> materialForRed;
    Ref<::Material> materialForGreen;
    std::vector<Ref<::Renderer>> listOfObjectsToChangeMaterial;
    // From 0 up it picks one material slot in each listed renderer; -1 replaces the renderer's
    // material through SetSharedMaterial.
    int SubMaterialIndex = kWholeMaterial;
    Ref<::Renderer> actualRenderer;
    Ref<::Transform> TimeText;

    void AwakeExtended() override;
    void DoOnGreen() override { ShowState(materialForGreen.get(), kGreen); }
    void DoOnRed() override { ShowState(materialForRed.get(), kRed); }
    void UpdateExtended() override;

  private:
    // Color is only forward-declared here, which is enough to declare these; their values are in
    // the .cpp file.
    static const ::Color kGreen;
    static const ::Color kRed;

    void ShowState(::Material* material, const ::Color& fallback);
    void Apply(::Renderer& renderer, ::Material* material) const;
};

}  // namespace pedestrians
