#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericSplineFunction.h"
#include "game/framework/foundation/GuiGeneric.h"

class Text;

// Fading score text with a bounce.
class GuiScore : public ::GuiGeneric {
  public:
    bool scaleAnimation = false;
    bool inverseAnimation = false;
    Ref<::Text> textComponent;
    Vector3 baseScale;
    ::GenericSplineFunction scaleSpline;

    void StartExtended() override;
    void UpdateExtended() override;
    // A new text restarts the bounce; the text already shown changes nothing.
    void SetText(const std::string& t);
    void SetColor(const Color& c);
};
