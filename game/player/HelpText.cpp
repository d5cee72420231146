/*
 * Runs one screen text through two phases: a prompt that waits and fades, then a hidden controls
 * list that the help key toggles. Update first looks for movement, then for an early key press,
 * and then hands the frame to FadePrompt or ShowControls. The change of phase is one-way, through
 * fadeState when the fade has finished or F1pressed when the key cut it short. Without a GUIText
 * the component does nothing.
 */
#include "game/player/HelpText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/services/Screen.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HeadsUpText.h"
#include "game/player/InputControl.h"

REGISTER_COMPONENT(HelpText, Behaviour) {
    FIELDS(textColor, horizontalOffset, verticalOffset, fontScale, helpTextState, helpTextEnabled, startTime,
           initialHide, moveState, F1pressed, fadeState, moveTime, fadeTime, playerObj, guiTextComponent,
           oldWidth);
}

const char* const HelpText::kPrompt = "Press F1 for controls";
const char* const HelpText::kControls =
    "Mouse 1 : fire weapon\nMouse 2 : raise sights or block\nMouse 3 or C : toggle camera mode\nW : "
    "forward\nS : backward\nA : strafe left\nD : strafe right\nLeft Shift : sprint\nLeft Ctrl : crouch\nX : "
    "prone\nQ : lean left\nE : lean right\nSpace : jump\nF : use item, move item, move NPC\nR : reload\nB : "
    "fire mode\nH : holster weapon\nBackspace : drop weapon\nG : throw grenade\nBackslash : select "
    "grenade\nV : melee attack\nT : enter bullet time\nZ : toggle deadzone aiming\nEsc or F2: Main "
    "Menu\nTab : Pause\n";

namespace {
// A stick or key pushed this far counts as the player moving.
constexpr float kMoveThreshold = 0.75f;
// The prompt takes this long to fade out.
constexpr float kFadeLength = 1.0f;
}  // namespace

void HelpText::Start() {
    guiTextComponent = gameObject()->GetComponent<GUIText>();
    playerObj = CameraControl::MainCameraPlayer();
    if (!guiTextComponent) return;
    LayOut();
    guiTextComponent->text = kPrompt;
    guiTextComponent->material()->SetColor(textColor);
    guiTextComponent->SetEnabled(true);
    startTime = Time::time();
    oldWidth = static_cast<float>(Screen::width());
}

void HelpText::Update() {
    if (!guiTextComponent) return;
    const float now = Time::time();
    const float width = static_cast<float>(Screen::width());
    if (width != oldWidth) {
        LayOut();
        oldWidth = width;
    }
    InputControl* input = playerObj ? playerObj->GetComponent<InputControl>() : nullptr;
    const bool helpPressed = input && input->helpPress;
    // Runs before the key check so that the check sees this frame's moveState and moveTime.
    WatchForMove(now);
    // True until the fade begins: the player has not moved, or has moved but the fade start still
    // lies ahead. A press during the fade is ignored and the fade runs on.
    if (helpPressed && (moveState || moveTime > now)) {
        moveState = false;
        F1pressed = true;
        moveTime = now;
    }
    if (!fadeState && !F1pressed)
        FadePrompt(now);
    else
        ShowControls(helpPressed);
}

void HelpText::WatchForMove(float now) {
    FPSRigidBodyWalker* walker = playerObj ? playerObj->GetComponent<FPSRigidBodyWalker>() : nullptr;
    if (!moveState || !walker) return;
    if (std::fabs(walker->inputX) > kMoveThreshold || std::fabs(walker->inputY) > kMoveThreshold) {
        moveState = false;
        // The fade starts at the later of the move and the end of the waiting time. With startTime
        // 0 and fadeTime 5, a move at 2 s gives 5 and a move at 8 s gives 8.
        moveTime = std::max(now, startTime + fadeTime);
    }
}

void HelpText::FadePrompt(float now) {
    if (moveState || now <= startTime + fadeTime) return;
    // Opacity drops by 1 per second whatever kFadeLength is; that constant only decides when the
    // phase ends, so the two must be changed together.
    SetAlpha(guiTextComponent->material()->color().a - Time::deltaTime());
    if (now >= moveTime + kFadeLength) fadeState = true;
}

void HelpText::ShowControls(bool helpPressed) {
    // The first call swaps in the list, hidden, and restores the opacity the fade used up. It
    // returns before the toggle, so the press that skipped the prompt does not open the list in
    // the same frame.
    if (initialHide) {
        guiTextComponent->text = kControls;
        guiTextComponent->SetEnabled(false);
        SetAlpha(1.0f);
        initialHide = false;
        return;
    }
    // Seeing the key up re-arms the toggle, so holding it flips the list once rather than every
    // frame.
    if (!helpPressed) {
        helpTextState = true;
        return;
    }
    if (!helpTextState) return;
    helpTextState = false;
    helpTextEnabled = !helpTextEnabled;
    guiTextComponent->SetEnabled(helpTextEnabled);
    LayOut();
}

void HelpText::SetAlpha(float alpha) {
    Color colour = guiTextComponent->material()->color();
    colour.a = alpha;
    guiTextComponent->material()->SetColor(colour);
}

void HelpText::LayOut() {
    headsup::LayOut(*guiTextComponent, horizontalOffset, verticalOffset, fontScale);
}
