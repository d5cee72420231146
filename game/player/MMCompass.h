#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class Transform;

// Compass strip of the minimap.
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
};
