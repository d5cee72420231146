#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

// Fades and locks a whole branch of the canvas at once. Alpha and the two
// switches combine with the groups above unless `ignoreParentGroups` is set.
class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined values for an object: the product of the alphas and the AND of
    // the switches of every group from `go` up to the first that ignores its parents.
    static float EffectiveAlpha(const GameObject* go);
    static bool EffectiveInteractable(const GameObject* go);
    static bool EffectiveBlocksRaycasts(const GameObject* go);

    static void Reflect(TypeBuilder<CanvasGroup>& type);

  private:
    float alpha_ = 1.0f;
};
