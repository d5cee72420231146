#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/GUIText.h"

// Heads-up line with the total score currency and the wave, day or sector being played, rebuilt every
// frame from the store outside the free mode.
class Goldtext2 : public Behaviour {
  public:
    Color textColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    float horizontalOffset = 0.95f;
    float verticalOffset = 0.075f;
    float horizontalOffsetAmt = 0.78f;
    float verticalOffsetAmt = 0.1f;
    float fontScale = 0.032f;
    Ref<GUIText> guiTextComponent;
    float oldWidth = 0.0f;

    void Awake() override;
    void Update() override;

    // The line for the stored modes, currency, level and map; none (the text stays as it is) for a
    // numbered day on a map without a name.
    static std::optional<std::string> Line(int gold, int level, int map, bool survival, bool assault,
                                           bool nonStop);
};
