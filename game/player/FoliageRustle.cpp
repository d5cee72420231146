/*
 * Plays a random rustle through an audio source of its own when the player or a character enters
 * the trigger. Start finds the player's Footsteps, which owns the clips and the volume, and
 * OnTriggerEnter stays silent without it.
 */
#include "game/player/FoliageRustle.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/player/CameraControl.h"
#include "game/player/Footsteps.h"

REGISTER_COMPONENT(FoliageRustle, Behaviour) {
    FIELDS(rustleFx, FootstepsComponent);
}

namespace {

constexpr int kPlayerLayer = 11;
constexpr int kCharacterLayer = 13;
constexpr float kRustleHearing = 10.0f;

}  // namespace

void FoliageRustle::Start() {
    if (GameObject* player = CameraControl::MainCameraPlayer())
        FootstepsComponent = player->GetComponent<Footsteps>();
    AudioSource* source = gameObject()->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->spatialBlend = 1.0f;
    // Copied once, so a later change to foliageRustleVol doesn't reach this source. The clip list,
    // in contrast, is read again at each trigger.
    source->volume = FootstepsComponent ? FootstepsComponent->foliageRustleVol : 1.0f;
    source->pitch = 1.0f;
    source->dopplerLevel = 0.0f;
    source->maxDistance = kRustleHearing;
    source->rolloffMode = AudioRolloffMode::Linear;
    rustleFx = source;
}

// Heard for the player and for characters, not for thrown objects or cars.
void FoliageRustle::OnTriggerEnter(Collider& other) {
    // The empty list must be ruled out before a random index is drawn from it.
    if (!FootstepsComponent || FootstepsComponent->foliageRustles.empty() || !rustleFx) return;
    const int layer = other.gameObject()->layer();
    if (layer != kPlayerLayer && layer != kCharacterLayer) return;
    const auto& clips = FootstepsComponent->foliageRustles;
    rustleFx->clip = clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
    rustleFx->PlayOneShot(rustleFx->clip.get(), 1.0f);
}
