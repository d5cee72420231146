#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;
class RectTransform;

// The dashboard: needles and the values to display.
class VCXDashboardInputs : public ::Behaviour {
  public:
    enum class UIType { UI, Tolv };

    ::VCXDashboardInputs::UIType _UIType = ::VCXDashboardInputs::UIType::UI;
    Ref<::GameObject> RPMNeedle;
    Ref<::GameObject> KMHNeedle;
    Ref<::RectTransform> RPMNeedleUI;
    Ref<::RectTransform> KMHNeedleUI;
    Ref<::GameObject> RPMNeedleTolv;
    Ref<::GameObject> KMHNeedleTolv;
    float RPM = 0.0f;
    float KMH = 0.0f;
    float Gear = 0.0f;

    // Takes the needles' rectangles (UI) or objects (Tolv) from `RPMNeedle` and `KMHNeedle`.
    void GetNeedles();
};
