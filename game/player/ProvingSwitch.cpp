/*
 * Counts two messages separately, but acts on ActivateObject alone: it flips the lamp's active
 * state and plays the clank at the switch's position. Without a lamp the sound is still requested.
 */
#include "game/player/ProvingSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/PlayAudioAtPos.h"

REGISTER_COMPONENT(ProvingSwitch, Behaviour) {
    FIELDS(lamp, clank, pickUps, activations);
    METHODS(PickUpItem, ActivateObject);
}

namespace {
constexpr float kClankVolume = 0.75f;
constexpr float kClankBlend = 1.0f;
}  // namespace

void ProvingSwitch::PickUpItem(GameObject* /*user*/) {
    ++pickUps;
}

void ProvingSwitch::ActivateObject() {
    ++activations;
    if (lamp) lamp->SetActive(!lamp->activeSelf());
    PlayAudioAtPos::PlayClipAt(clank.get(), transform()->position(), kClankVolume, kClankBlend);
}
