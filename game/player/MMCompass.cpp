/*
 * Turns a heading into strip positions: Update reads the yaw of Target, or of its own object when
 * Target is unset, passes it to TakeHeading, then places the letters from the resulting Grade and
 * Opposite.
 */
#include "game/player/MMCompass.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/MiniMap.h"

REGISTER_COMPONENT(MMCompass, Behaviour) {
    FIELDS(Target, CompassRoot, North, South, East, West, Grade, Opposite);
}

namespace {
constexpr int kFullTurn = 360;
constexpr int kHalfTurn = 180;

void PlaceLetter(RectTransform* letter, float x) {
    if (letter) letter->SetAnchoredPosition(Vector2(x, 0.0f));
}
}  // namespace

void MMCompass::Start() {
    if (!Target)
        if (MiniMap* map = GetComponent<MiniMap>()) Target = map->Target();
}

void MMCompass::TakeHeading(float heading) {
    Opposite = static_cast<int>(std::fabs(heading));
    if (Opposite > kFullTurn) Opposite %= kFullTurn;
    // Past the half turn Grade goes negative: 350 gives -10 while Opposite stays 350, and exactly
    // 180 stays 180.
    Grade = Opposite > kHalfTurn ? Opposite - kFullTurn : Opposite;
}

void MMCompass::Update() {
    TakeHeading(Target ? Target->eulerAngles().y : transform()->eulerAngles().y);
    PlaceLetter(North.get(), NorthX());
    PlaceLetter(East.get(), EastX());
    PlaceLetter(South.get(), SouthX());
    PlaceLetter(West.get(), WestX());
}
