/*
 * Shows the kill count as one line of screen text, with its label and height chosen by the level's
 * enemy. Each Update compares the counters and the screen width with the values last drawn and
 * returns early when nothing differs. Otherwise it saves them and rebuilds text, position, size
 * and colour together.
 */
#include "game/menus/WaveText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/services/Screen.h"
#include "engine/ui/GUIText.h"

REGISTER_COMPONENT(WaveText, Behaviour) {
    FIELDS(waveGui, waveGui2, waveGui3, waveGui4, waveGui5, oldWave, oldWave2, oldWave3, oldWave4, oldWave5,
           textColor, horizontalOffset, verticalOffset, horizontalOffsetAmt, verticalOffsetAmt, fontScale,
           guiTextComponent, oldWidth, robot, alien);
}

namespace {

// The counter's label and height (a fraction of the screen) by the kind of enemy the level fights.
struct CounterLine {
    const char* label;
    float height;
};
constexpr CounterLine kZombies{"Killed Zombies: ", 0.1f};
constexpr CounterLine kAliens{"Kicked Aliens: ", 0.13f};
constexpr CounterLine kRobots{"Destroyed Robots: ", 0.07f};

}  // namespace

void WaveText::Start() {
    // A text component assigned beforehand is kept; if none is found either, Update does nothing.
    if (!guiTextComponent) guiTextComponent = gameObject()->GetComponent<GUIText>();
}

bool WaveText::shownValuesChanged() const {
    return waveGui != oldWave || waveGui2 != oldWave2 || waveGui3 != oldWave3 || waveGui4 != oldWave4 ||
           waveGui5 != oldWave5 || Screen::width() != oldWidth;
}

void WaveText::Update() {
    if (!guiTextComponent || !shownValuesChanged()) return;
    oldWave = waveGui;
    oldWave2 = waveGui2;
    oldWave3 = waveGui3;
    oldWave4 = waveGui4;
    oldWave5 = waveGui5;
    oldWidth = Screen::width();
    // alien wins when both flags are set.
    const CounterLine& line = alien ? kAliens : (robot ? kRobots : kZombies);
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    guiTextComponent->text = line.label + std::to_string(waveGui2);
    // Position and font size are fractions of the screen: at 1000 pixels high, a fontScale of
    // 0.032 gives size 32.
    guiTextComponent->pixelOffset = Vector2(horizontalOffsetAmt * width, line.height * height);
    guiTextComponent->fontSize = Mathf::RoundToInt(fontScale * height);
    guiTextComponent->color = textColor;
}
