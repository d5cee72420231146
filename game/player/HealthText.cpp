/*
 * Writes the health percentage, first-aid count and grenade count into three canvas texts that
 * Start looks up by object name. Health is polled: Update compares healthGui and the screen width
 * with the last drawn pair and rewrites the line on a difference. The two counts are pushed
 * instead, so they change on screen only when updateaid or update2 is called. Each text may be
 * missing, in which case its line is skipped.
 */
#include "game/player/HealthText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Application.h"
#include "engine/services/Culture.h"
#include "engine/services/Debug.h"
#include "engine/services/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/menus/DinosaurCount.h"
#include "game/player/HeadsUpText.h"

REGISTER_COMPONENT(HealthText, Behaviour) {
    FIELDS(healthGui, oldHealthGui, showNegativeHP, TextComponent, Textaid, TextComponentgrenade, dino,
           oldWidth, textColor, horizontalOffset, verticalOffset, fontScale);
    METHODS(updateaid, update2);
}

namespace {

// Runs only during a redraw, so a language switch shows up the next time health or the screen
// width changes.
std::string HealthLabel() {
    switch (Application::systemLanguage()) {
        case SystemLanguage::French:
            return "Sant\u00e9 : ";
        case SystemLanguage::Italian:
            return "Salute : ";
        case SystemLanguage::German:
            return "Gesundheit : ";
        case SystemLanguage::Spanish:
            return "Salud : ";
        case SystemLanguage::Portuguese:
            return "Sa\u00fade : ";
        case SystemLanguage::Russian:
            return "\u0417\u0434\u043e\u0440\u043e\u0432\u044c\u0435 : ";
        case SystemLanguage::ChineseSimplified:
            return "\u5065\u5eb7 : ";
        default:
            return "Health : ";
    }
}

}  // namespace

void HealthText::Start() {
    TextComponent = headsup::FindText("HealthText", "lifehealthtext");
    Textaid = headsup::FindText("HealthText", "aidammo");
    TextComponentgrenade = headsup::FindText("HealthText", "grenadeammotext");
    if (GameObject* counter = GameObject::Find("DinoCounter")) dino = counter->GetComponent<DinosaurCount>();
    // Any health other than -512 differs from this, which makes the first Update draw the line
    // although oldWidth already matches.
    oldHealthGui = -512.0f;
    oldWidth = static_cast<float>(Screen::width());
    // Needs Textaid from the lookup above. The grenade line is not filled here and keeps its text
    // until update2 runs.
    updateaid();
}

void HealthText::Update() {
    const float width = static_cast<float>(Screen::width());
    if (healthGui == oldHealthGui && width == oldWidth) return;
    if (TextComponent) {
        // Clamps the shown text only: with showNegativeHP off, -12 reads "0" while healthGui stays
        // -12.
        const std::string value = healthGui < 0.0f && !showNegativeHP ? "0" : Culture::ToString(healthGui);
        TextComponent->text = HealthLabel() + value + "%";
    }
    oldHealthGui = healthGui;
    oldWidth = width;
}

void HealthText::updateaid() {
    if (Textaid) Textaid->text = headsup::WarningCount(KeyValueStore::GetInt(StoreKeys::kFirstAid));
}

void HealthText::update2() {
    bool found = false;
    const int grenades = headsup::GrenadeCount(dino.get(), found);
    // Without a grenade weapon the old text stays, rather than showing a yellow 0.
    if (TextComponentgrenade && found) TextComponentgrenade->text = headsup::WarningCount(grenades);
    updateaid();
}
