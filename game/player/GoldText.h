#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/GUIText.h"

// Heads-up line with the level score, "Score: " and the stored "GoldLevel", rebuilt every frame outside
// the free mode; the pop-ups refresh it at once through UpdateGold.
class GoldText : public Behaviour {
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
    void UpdateGold();

    // Both score lines stand still while the stored "FREEMODE" is set.
    static bool FreeMode();
    // Colour, pixel offset and font size of a score line from the screen size.
    static void Place(GUIText& text, const Color& color, float horizontal, float vertical, float fontScale);
    static int FontSize(float fontScale);
};
