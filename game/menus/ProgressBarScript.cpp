/*
 * Drives a fill image from 0 to 1 as a hit counter with two endings. AddValue and AddValuekid
 * share AddFill; on a full bar the first stores a flag and destroys the enemy, while the second
 * starts the kid's death. OnEnable empties the bar and starts the blink routine, so slender has to
 * be assigned before the bar is enabled.
 */
#include "game/menus/ProgressBarScript.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/StoreKeys.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"

REGISTER_COMPONENT(ProgressBarScript, Behaviour) {
    FIELDS(slider, maxWidth, slender, lose);
    METHODS(AddValue, AddValuekid, UpdateDisplay, ResetBar, deadkid, slenderblink);
}

namespace {
constexpr int kBlinkMinSeconds = 10;
constexpr int kBlinkMaxSeconds = 19;
constexpr const char* kKidTag = "kid1";
constexpr const char* kKidDeathClip = "die";
}  // namespace

void ProgressBarScript::OnEnable() {
    Instance = this;
    slider = gameObject()->GetComponent<Image>();
    maxWidth = 1.0f;
    SetFill(0.0f);
    StartRoutine("slenderblink", slenderblink());
}

void ProgressBarScript::SetFill(float fill) {
    if (slider) slider->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

// Judged on the clamped fill: 0.8 plus 0.3 is stored as 1.0, which is full. A maxWidth above 1
// could never be reached.
bool ProgressBarScript::AddFill(float x) {
    if (!slider) return false;
    SetFill(slider->fillAmount() + maxWidth * x);
    return slider->fillAmount() >= maxWidth;
}

void ProgressBarScript::AddValue(float x) {
    if (!AddFill(x)) return;
    KeyValueStore::SetInt(StoreKeys::kSlender, 1);
    if (slender) Object::Destroy(slender.get());
}

void ProgressBarScript::AddValuekid(float x) {
    if (AddFill(x)) StartRoutine("deadkid", deadkid());
}

void ProgressBarScript::UpdateDisplay(float x) {
    SetFill(maxWidth * x);
}

void ProgressBarScript::ResetBar() {
    SetFill(0.0f);
}

// The lose panel opens after the delay even when no kid is found.
Routine ProgressBarScript::deadkid() {
    if (GameObject* kid = GameObject::FindWithTag(kKidTag)) {
        if (auto* damage = kid->GetComponent<CharacterDamage>()) {
            damage->hitPoints = 0.0f;
            damage->die = true;
        }
        if (auto* ai = kid->GetComponent<AI>()) ai->StopAllRoutines();
        if (auto* animation = kid->GetComponent<Animation>()) animation->Play(kKidDeathClip);
    }
    co_await WaitForSeconds(kLoseDelay);
    if (lose) lose->SetActive(true);
}

// The enemy can be destroyed during any wait (a full bar), so it is looked at again after each one.
Routine ProgressBarScript::slenderblink() {
    if (!slender) co_return;
    for (;;) {
        // The integer range excludes its upper end, hence the + 1 to make 19 possible. The same
        // draw times both the visible and the hidden wait.
        const float seconds = static_cast<float>(Random::Range(kBlinkMinSeconds, kBlinkMaxSeconds + 1));
        co_await WaitForSeconds(seconds);
        if (!slender) co_return;
        slender->SetActive(false);
        // Moved while hidden, so the jump is not seen.
        slender->transform()->SetPosition(Vector3::zero);
        co_await WaitForSeconds(seconds);
        if (!slender) co_return;
        slender->SetActive(true);
        co_await nullptr;
        if (!slender) co_return;
    }
}
