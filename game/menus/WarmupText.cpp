#include "game/menus/WarmupText.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/services/Screen.h"
#include "engine/ui/GUIText.h"

REGISTER_COMPONENT(WarmupText, Behaviour) {
    FIELDS(warmupGui, oldWarmup, textColor, horizontalOffset, verticalOffset, horizontalOffsetAmt,
           verticalOffsetAmt, fontScale, waveBegins, waveComplete, guiTextComponent, oldWidth, robot);
}

namespace {
// Robot levels lift the text once their wave began, clear of the robots' counter.
constexpr float kRobotLift = 0.05f;
}  // namespace

void WarmupText::Start() {
    if (!guiTextComponent) guiTextComponent = gameObject()->GetComponent<GUIText>();
}

void WarmupText::PlaceText(::GUIText& text) const {
    const float lift = robot && waveBegins ? kRobotLift : 0.0f;
    text.pixelOffset = Vector2(horizontalOffset * static_cast<float>(Screen::width()),
                               (verticalOffset + lift) * static_cast<float>(Screen::height()));
}

// The text itself stays empty: the countdown's messages are the level's own screen texts.
void WarmupText::Update() {
    if (!guiTextComponent) return;
    if (warmupGui == oldWarmup && Screen::width() == oldWidth) return;
    oldWarmup = warmupGui;
    oldWidth = Screen::width();
    guiTextComponent->text.clear();
    guiTextComponent->fontSize = Mathf::RoundToInt(fontScale * static_cast<float>(Screen::height()));
    guiTextComponent->color = textColor;
    PlaceText(*guiTextComponent);
}
