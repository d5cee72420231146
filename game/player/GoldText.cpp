/*
 * Writes the stored level score into a GUI text and lays it out in proportion to the screen.
 * Update does nothing in the free mode; otherwise it copies the configured offsets into the
 * working ones and calls UpdateGold. A direct call to UpdateGold skips the free-mode check.
 * Goldtext2 shares the static helpers.
 */
#include "game/player/GoldText.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/services/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"

REGISTER_COMPONENT(GoldText, Behaviour) {
    FIELDS(textColor, horizontalOffset, verticalOffset, horizontalOffsetAmt, verticalOffsetAmt, fontScale,
           guiTextComponent, oldWidth);
    METHODS(UpdateGold);
}

void GoldText::Awake() {
    // A text assigned beforehand is kept.
    if (!guiTextComponent) guiTextComponent = GetComponent<GUIText>();
}

bool GoldText::FreeMode() {
    return KeyValueStore::GetInt(StoreKeys::kFreeMode) != 0;
}

int GoldText::FontSize(float fontScale) {
    // Scales with the height alone: 0.032 on a 720-pixel screen is 23.04, rounded to 23.
    return Mathf::RoundToInt(fontScale * static_cast<float>(Screen::height()));
}

void GoldText::Place(GUIText& text, const Color& color, float horizontal, float vertical, float fontScale) {
    text.color = color;
    text.pixelOffset = Vector2(horizontal * static_cast<float>(Screen::width()),
                               vertical * static_cast<float>(Screen::height()));
    text.fontSize = FontSize(fontScale);
}

void GoldText::Update() {
    if (FreeMode()) return;
    // UpdateGold reads only the working offsets, so a call before the first Update places the line
    // by their own defaults, 0.78 and 0.1.
    horizontalOffsetAmt = horizontalOffset;
    verticalOffsetAmt = verticalOffset;
    oldWidth = static_cast<float>(Screen::width());
    UpdateGold();
}

void GoldText::UpdateGold() {
    if (GUIText* text = guiTextComponent.get()) {
        text->text = "Score: " + std::to_string(KeyValueStore::GetInt(StoreKeys::kGoldLevel));
        Place(*text, textColor, horizontalOffsetAmt, verticalOffsetAmt, fontScale);
    }
    oldWidth = static_cast<float>(Screen::width());
}
