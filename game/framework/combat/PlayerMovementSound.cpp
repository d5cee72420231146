/*
 * Compares the object's ground position with the last frame's and starts its sound after a large
 * enough step, unless it is already playing.
 */
#include "game/framework/combat/PlayerMovementSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(PlayerMovementSound, Behaviour) {
    FIELDS(previousPosition);
}

void PlayerMovementSound::Update() {
    Vector3 here = transform()->position();
    here.y = 0.0f;
    const float moved = Vector3::Distance(here, previousPosition);
    // Stored before the early return, so slow steps never add up.
    previousPosition = here;
    auto* source = GetComponent<AudioSource>();
    if (moved <= kMinimalStep || source == nullptr || source->isPlaying()) return;
    source->volume = kVolume;
    source->Play();
}
