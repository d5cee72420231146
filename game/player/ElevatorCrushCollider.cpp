/*
 * Kills a player who enters, plays the crush sound, and keeps the time and a flag that blocks
 * another crush until a late enough exit clears it.
 */
#include "game/player/ElevatorCrushCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/player/FPSPlayer.h"
#include "game/player/InstantDeathCollider.h"
#include "game/player/PlayAudioAtPos.h"

REGISTER_COMPONENT(ElevatorCrushCollider, Behaviour) {
    FIELDS(squishSnd, fxPlayed, crushTime);
}

namespace {

constexpr float kRearmDelay = 1.0f;
constexpr float kSquishVolume = 0.75f;

}  // namespace

void ElevatorCrushCollider::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player") || fxPlayed) return;
    FPSPlayer* player = other.gameObject()->GetComponent<FPSPlayer>();
    if (!player) return;
    InstantDeathCollider::Kill(*player);
    PlayAudioAtPos::PlayClipAt(squishSnd.get(), player->transform()->position(), kSquishVolume, 1.0f);
    crushTime = Time::time();
    fxPlayed = true;
}

void ElevatorCrushCollider::OnTriggerExit(Collider& other) {
    // After a crush at 10.0 an exit at 10.8 leaves fxPlayed set, so the next entry does nothing;
    // an exit at 11.2 clears it.
    if (other.CompareTag("Player") && Time::time() > crushTime + kRearmDelay) fxPlayed = false;
}
