/*
 * Plays one random clip from fenceRustles at the fence's own position whenever a collider on the
 * player or character layer enters the trigger; other layers make no sound.
 */
#include "game/player/FenceRustle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayAudioAtPos.h"

REGISTER_COMPONENT(FenceRustle, Behaviour) {
    FIELDS(fenceRustles, rustleVol);
}

namespace {

constexpr int kPlayerLayer = 11;
constexpr int kCharacterLayer = 13;

}  // namespace

void FenceRustle::OnTriggerEnter(Collider& other) {
    // An empty list has no valid index to draw, and the draw below needs Range's upper bound to be
    // exclusive.
    if (fenceRustles.empty()) return;
    const int layer = other.gameObject()->layer();
    if (layer != kPlayerLayer && layer != kCharacterLayer) return;
    AudioClip* clip =
        fenceRustles[static_cast<size_t>(Random::Range(0, static_cast<int>(fenceRustles.size())))].get();
    PlayAudioAtPos::PlayClipAt(clip, transform()->position(), rustleVol, 1.0f, 1.0f, 1.0f, 500.0f);
}
