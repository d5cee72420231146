/*
 * Formats stock counts, finds canvas texts by object name, and places and refreshes the older
 * screen texts for the heads-up components. The functions keep no state between calls:
 * DrawValueText compares against an old value and width that the calling component owns and passes
 * by reference, then writes the new ones back. LayOut works out pixels from the current screen
 * size at the moment of the call, so a resize takes effect when a caller lays out again.
 */
#include "game/player/HeadsUpText.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/services/Culture.h"
#include "engine/services/Debug.h"
#include "engine/services/Screen.h"
#include "engine/ui/GUIText.h"
#include "engine/ui/Text.h"
#include "game/menus/DinosaurCount.h"
#include "game/weapons/WeaponBehavior.h"

namespace headsup {

namespace {
constexpr int kLowStock = 4;
}

std::string WarningCount(int count) {
    std::string digits = Culture::ToString(count);
    return count <= kLowStock ? "<color=yellow>" + digits + "</color>" : digits;
}

// found tells a grenade weapon with no ammo (0, true) from no weapon at all (0, false), so a
// caller can leave its text alone in the second case.
int GrenadeCount(const DinosaurCount* registry, bool& found) {
    const WeaponBehavior* grenade = nullptr;
    if (registry && registry->FragGrenade) grenade = registry->FragGrenade->GetComponent<WeaponBehavior>();
    found = grenade != nullptr;
    return grenade ? grenade->ammo : 0;
}

Text* FindText(const char* owner, const char* objectName) {
    GameObject* go = GameObject::Find(objectName);
    Text* text = go ? go->GetComponent<Text>() : nullptr;
    if (!text)
        Debug::LogWarning(std::string(owner) + ": no canvas Text on an object named \"" + objectName +
                          "\"; that line stays empty");
    return text;
}

// On a 1000 by 500 screen, offsets 0.0425 and 0.075 with scale 0.032 give 42.5 and 37.5 pixels and
// font size 16.
void LayOut(GUIText& text, float horizontalOffset, float verticalOffset, float fontScale) {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    text.pixelOffset = Vector2(horizontalOffset * width, verticalOffset * height);
    text.fontSize = Mathf::RoundToInt(fontScale * height);
}

void StartValueText(GUIText& text, const Color& colour, float fontScale) {
    text.material()->SetColor(colour);
    text.fontSize = Mathf::RoundToInt(fontScale * static_cast<float>(Screen::height()));
}

void DrawValueText(GUIText* text, const char* label, float value, float& oldValue, float& oldWidth,
                   float horizontalOffset, float verticalOffset, float fontScale) {
    const float width = static_cast<float>(Screen::width());
    if (value == oldValue && width == oldWidth) return;
    if (text) {
        text->text = label + Culture::ToString(value);
        LayOut(*text, horizontalOffset, verticalOffset, fontScale);
    }
    // Stored even when there is no text, so the early return above applies again next frame.
    oldValue = value;
    oldWidth = width;
}

}  // namespace headsup
