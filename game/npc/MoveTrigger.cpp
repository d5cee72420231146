/*
 * Leads an ally along a chain of volumes, one leg at a time. The player's presence sends the ally
 * off and activates the next volume; Update then waits for the arrival, turns the ally and
 * switches this volume off. The ally's followed flag is shared along the chain: it blocks the next
 * volume until the current leg has ended.
 */
#include "game/npc/MoveTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/npc/AI.h"

REGISTER_COMPONENT(MoveTrigger, Behaviour) {
    FIELDS(npcToMove, movePosition, runToGoal, moved, rotated, nextMoveTrigger, isStartingTrigger, followSnds,
           followVol);
}

namespace {

constexpr float kTurnSpeed = 10.0f;
constexpr float kTurnTime = 2.0f;

}  // namespace

void MoveTrigger::Start() {
    if (!isStartingTrigger) gameObject()->SetActive(false);
    if (!npcToMove) return;
    npcToMove->leadPlayer = true;
    npcToMove->followOnUse = false;
}

void MoveTrigger::OnTriggerStay(Collider& other) {
    AI* ally = npcToMove;
    // Tested on stay rather than on entry, so a player already inside is served once followed
    // clears.
    if (!ally || !ally->enabled() || other.gameObject()->tag() != "Player" || moved || ally->followed ||
        !movePosition)
        return;
    ally->GoToPosition(movePosition->position(), runToGoal);
    if (!followSnds.empty() && ally->vocalFx) {
        // The integer range must exclude its upper end: with three clips, index 3 would be past
        // the end.
        AudioClip* clip =
            followSnds[static_cast<size_t>(Random::Range(0, static_cast<int>(followSnds.size())))];
        ally->vocalFx->pitch = Random::Range(0.94f, 1.0f);
        ally->vocalFx->spatialBlend = 1.0f;
        if (clip) ally->vocalFx->PlayOneShot(clip, followVol);
    }
    // Clearing both flags lets a chain lead back to a volume that has already run.
    if (MoveTrigger* next = nextMoveTrigger) {
        next->gameObject()->SetActive(true);
        next->moved = false;
        next->rotated = false;
    }
    ally->followed = true;
    moved = true;
}

// Once the ally has arrived it turns to the player, and this volume's part of the chain is done.
void MoveTrigger::Update() {
    AI* ally = npcToMove;
    if (!moved || rotated || !ally || !movePosition) return;
    if (Vector3::Distance(ally->transform()->position(), movePosition->position()) >= ally->pickNextDestDist)
        return;
    ally->cancelRotate = false;
    if (ally->playerTransform)
        ally->StartRoutine("RotateTowards", ally->RotateTowards(ally->playerTransform->position(), kTurnSpeed,
                                                                kTurnTime, false));
    ally->followed = false;
    rotated = true;
    gameObject()->SetActive(false);
}
