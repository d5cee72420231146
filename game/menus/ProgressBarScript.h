#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameObject;
class Image;

// Fill bar of the kid and Slender scenes.
class ProgressBarScript : public ::Behaviour {
  public:
    // The last enabled bar.
    static inline Ref<::ProgressBarScript> Instance;

    Ref<::Image> slider;
    float maxWidth = 1.0f;
    Ref<::GameObject> slender;
    Ref<::GameObject> lose;

    // The kid dies this long before the lose panel opens.
    static constexpr float kLoseDelay = 1.5f;

    void OnEnable() override;

    // Hits on the Slender enemy fill the bar; full, the enemy is gone for good.
    void AddValue(float x);
    // Hits on the kid fill the bar; full, the kid dies and the level is lost.
    void AddValuekid(float x);
    void UpdateDisplay(float x);
    void ResetBar();
    Routine deadkid();
    // The Slender enemy blinks away to the origin and back at random whole-second intervals.
    Routine slenderblink();

  private:
    // Adds to the fill; true when the bar is full.
    bool AddFill(float x);
    void SetFill(float fill);
};
