/*
 * Casts a ray forward from the character every Update and keeps the result in showGui, which OnGUI
 * reads to draw the prompt. Pressing E during a hit sends Act, with the character as argument, to
 * the root of the object hit.
 */
#include "game/cars/VCXEnterExitPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "engine/services/Screen.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUIContent.h"

REGISTER_COMPONENT(VCXEnterExitPlayer, Behaviour) {
    FIELDS(maxRayDistance, showGui);
}

namespace {

const char* const kPrompt = "Press ''E'' key to Get In";

}  // namespace

void VCXEnterExitPlayer::Update() {
    RaycastHit hit;
    showGui = Physics::Raycast(transform()->position(), transform()->forward(), hit, maxRayDistance);
    // A miss leaves no collider to message, so hit is used only beyond this check.
    if (!showGui || !Input::GetKeyDown(KeyCode::E)) return;
    // Nothing in the game answers it; a scene may give its vehicles a receiver.
    hit.collider->transform()->root()->gameObject()->SendMessage("Act", Ref<GameObject>(gameObject()));
}

void VCXEnterExitPlayer::OnGUI() {
    if (!showGui) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The offset scales with the screen: at 1700 by 1400 the label starts at (700, 400).
    GUI::Label(Rect(w - w / 1.7f, h - h / 1.4f, 800.0f, 100.0f), GUIContent(kPrompt));
}
