#include "game/menus/ProgressBarScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/StoreKeys.h"

REGISTER_COMPONENT(ProgressBarScript, Behaviour) {
    FIELDS(slider, maxWidth, slender, lose);
}

// minimal until the level modes land
bool ProgressBarScript::AddFill(float x) {
    if (!slider) return false;
    slider->SetFillAmount(std::max(0.0f, std::min(1.0f, slider->fillAmount() + maxWidth * x)));
    return slider->fillAmount() >= maxWidth;
}

void ProgressBarScript::AddValue(float x) {
    if (!AddFill(x)) return;
    KeyValueStore::SetInt(StoreKeys::kSlender, 1);
    if (slender) Object::Destroy(slender.get());
}

void ProgressBarScript::AddValuekid(float x) {
    AddFill(x);
}
// end minimal until the level modes land
