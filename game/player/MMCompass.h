#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class Transform;

// Compass strip of the minimap: the four letters slide along the strip with the followed heading.
class MMCompass : public Behaviour {
  public:
    Ref<Transform> Target;
    Ref<RectTransform> CompassRoot;
    Ref<RectTransform> North;
    Ref<RectTransform> South;
    Ref<RectTransform> East;
    Ref<RectTransform> West;
    int Grade = 0;
    int Opposite = 0;

    void Start() override;
    void Update() override;
    // Opposite and Grade from a heading in degrees.
    void TakeHeading(float heading);
    // Strip positions of north, east, south and west for the current Grade and Opposite.
    float NorthX() const { return -2.0f * static_cast<float>(Grade); }
    float EastX() const { return 180.0f - 2.0f * static_cast<float>(Grade); }
    float SouthX() const { return 360.0f - 2.0f * static_cast<float>(Opposite); }
    float WestX() const { return 540.0f - 2.0f * static_cast<float>(Opposite); }
};
