/*
 * Composes the target-score line and a second row saying where the player is. Update reads score,
 * level, map and modes from the store each frame, passes them to Line, which touches no state, and
 * places the text with GoldText's helper. Assault and survival are decided first, then non-stop,
 * then plain days.
 */
#include "game/player/Goldtext2.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/player/GoldText.h"

REGISTER_COMPONENT(Goldtext2, Behaviour) {
    FIELDS(textColor, horizontalOffset, verticalOffset, horizontalOffsetAmt, verticalOffsetAmt, fontScale,
           guiTextComponent, oldWidth);
}

namespace {

constexpr int kLastNumberedDay = 60;  // from day 61 on the map's name is left out
constexpr int kDaysPerMap = 10;

// Null means the map has no sector name, and the caller then falls back to the wave text.
const char* AssaultSector(int map) {
    switch (map) {
        case 6:
            return " SECRET BASE SECTOR ";
        case 7:
            return " CEMENTERY SECTOR ";
        case 8:
            return " ALIEN SHIP SECTOR ";
        default:
            return nullptr;
    }
}

const char* MapSuffix(int map) {
    static const char* const kSuffixes[] = {" HOUSE",       " OFFICE", " SUPERMARKET",
                                            " PIZZA HOUSE", " MUSEUM", " CITY"};
    // The map number comes from the store, so it is checked on both sides before it indexes the
    // table.
    if (map < 0 || map >= static_cast<int>(std::size(kSuffixes))) return nullptr;
    return kSuffixes[map];
}

}  // namespace

void Goldtext2::Awake() {
    if (!guiTextComponent) guiTextComponent = GetComponent<GUIText>();
}

std::optional<std::string> Goldtext2::Line(int gold, int level, int map, bool survival, bool assault,
                                           bool nonStop) {
    const std::string head = "Target Score: " + std::to_string(gold);
    const std::string lv = std::to_string(level);
    if (survival || assault) {
        // Assault is tested first, so with both modes set a named sector wins over the wave.
        if (assault)
            if (const char* sector = AssaultSector(map)) return head + "\n" + sector + lv;
        return head + "\n WAVE " + lv;
    }
    if (nonStop) return head + "\n DAY " + lv + " NON STOP";
    if (level <= kLastNumberedDay) {
        const char* suffix = MapSuffix(map);
        // No line at all rather than one without a name; the caller then keeps the old text.
        if (!suffix) return std::nullopt;
        // Days are counted within a map of ten: level 15 on map 1 is 15 - 10 = day 5.
        return head + "\n DAY " + std::to_string(level - kDaysPerMap * map) + suffix;
    }
    return head + "\n DAY " + lv;
}

void Goldtext2::Update() {
    // Leaves text and placement alike untouched.
    if (GoldText::FreeMode()) return;
    horizontalOffsetAmt = horizontalOffset;
    verticalOffsetAmt = verticalOffset;
    oldWidth = static_cast<float>(Screen::width());
    GUIText* text = guiTextComponent.get();
    if (!text) return;
    // Survival and assault count only when stored as exactly 1, non-stop for any value but 0.
    std::optional<std::string> line = Line(
        KeyValueStore::GetInt(StoreKeys::kGold), KeyValueStore::GetInt(StoreKeys::kLevel),
        KeyValueStore::GetInt(StoreKeys::kMap), KeyValueStore::GetInt(StoreKeys::kSurvivalMode) == 1,
        KeyValueStore::GetInt(StoreKeys::kAssault) == 1, KeyValueStore::GetInt(StoreKeys::kNonStopMode) != 0);
    // Without a new line the old text stays, but it is still placed for the current screen size.
    if (line) text->text = *line;
    GoldText::Place(*text, textColor, horizontalOffsetAmt, verticalOffsetAmt, fontScale);
}
