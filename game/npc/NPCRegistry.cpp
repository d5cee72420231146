/*
 * Keeps the list of characters and decides whom a given character should attack. Characters enter
 * and leave through RegisterNPC and UnregisterNPC; FindClosestTarget scans the list, weighs the
 * nearest hostile entry against the player and writes the choice into the searcher's own fields.
 * MoveFolowingNpcs uses the same list to send allies to a point. The distance members hold the
 * working values of the latest search.
 */
#include "game/npc/NPCRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/npc/AI.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"

REGISTER_COMPONENT(NPCRegistry, Behaviour) {
    FIELDS(Npcs, playerObj, playerTransform, FPSWalker, nearestNpcDist, NpcDist, playerDist, playerDistMod);
    METHODS(MoveFolowingNpcs);
}

namespace {

constexpr float kProneSneakFactor = 0.75f;

}  // namespace

void NPCRegistry::Start() {
    LinkPlayer();
}

// A playerObj or FPSWalker already set is kept, and a missing camera or player leaves the links
// empty. FindClosestTarget calls this again while playerTransform is missing.
void NPCRegistry::LinkPlayer() {
    if (!playerObj) {
        GameObject* cam = GameObject::Find("Main Camera");
        CameraControl* control = cam ? cam->GetComponent<CameraControl>() : nullptr;
        if (control) playerObj = control->playerObj;
    }
    if (!playerObj) return;
    playerTransform = playerObj->transform();
    if (!FPSWalker) FPSWalker = playerObj->GetComponent<FPSRigidBodyWalker>();
}

// A character enabled again while still listed is not listed a second time: a second entry would outlive
// its death and be offered as a target after it.
void NPCRegistry::RegisterNPC(AI* NpcAI) {
    if (!NpcAI) return;
    if (std::find(Npcs.begin(), Npcs.end(), Ref<AI>(NpcAI)) == Npcs.end()) Npcs.emplace_back(NpcAI);
}

void NPCRegistry::UnregisterNPC(AI* NpcAI) {
    // Entries whose character is gone are dropped on the same pass.
    std::erase_if(Npcs, [NpcAI](const Ref<AI>& entry) { return !entry || entry.get() == NpcAI; });
}

// The relation is not symmetric for other values: faction 3 attacks faction 0, but faction 0
// attacks nobody.
bool NPCRegistry::Hostile(int myFaction, int otherFaction) {
    switch (myFaction) {
        case 1:
            return otherFaction == 2 || otherFaction == 3;
        case 2:
            return otherFaction == 1 || otherFaction == 3;
        case 3:
            return otherFaction != 3;
        default:
            return false;
    }
}

void NPCRegistry::FindClosestTarget(GameObject* NPC, AI* NpcAIcomponent, Vector3 myPos, float distance,
                                    int myFaction) {
    if (!NpcAIcomponent) return;
    if (!playerTransform) LinkPlayer();
    nearestNpcDist = distance;
    playerDist = playerTransform ? Vector3::Distance(myPos, playerTransform->position()) : distance;
    playerDistMod = distance;
    // Sneaking shortens the range at which an unheard player is noticed: with distance 30 and
    // sneakRangeMod 0.4, crouching gives 12 and lying prone 9.
    if (!NpcAIcomponent->heardPlayer && FPSWalker) {
        if (FPSWalker->crouched)
            playerDistMod = distance * NpcAIcomponent->sneakRangeMod;
        else if (FPSWalker->prone)
            playerDistMod = distance * NpcAIcomponent->sneakRangeMod * kProneSneakFactor;
    }
    AI* best = nullptr;
    for (const Ref<AI>& entry : Npcs) {
        AI* other = entry.get();
        if (!other || other == NpcAIcomponent || other->gameObject() == NPC || !other->isActiveAndEnabled())
            continue;
        NpcDist = Vector3::Distance(myPos, other->transform()->position());
        // The strict comparison keeps the earlier entry on a tie.
        if (NpcDist < distance && NpcDist < nearestNpcDist && Hostile(myFaction, other->factionNum)) {
            best = other;
            nearestNpcDist = NpcDist;
        }
    }
    const bool playerNearest = myFaction != 1 && playerDist < playerDistMod && playerDist < nearestNpcDist;
    // huntPlayer overrides both faction and distance. TargetAIComponent is cleared so that
    // NPCAttack::AimPoint treats the target as the player.
    if (playerTransform && (playerNearest || NpcAIcomponent->huntPlayer)) {
        NpcAIcomponent->target = playerTransform;
        NpcAIcomponent->TargetAIComponent = nullptr;
        NpcAIcomponent->targetEyeHeight =
            FPSWalker && FPSWalker->capsule ? FPSWalker->capsule->height * 0.25f : 0.0f;
        return;
    }
    // Returning here leaves the searcher's former target as it was.
    if (!best || best->vehicle) return;
    NpcAIcomponent->TargetAIComponent = best;
    NpcAIcomponent->targetEyeHeight = best->eyeHeight;
    NpcAIcomponent->target = best->transform();
    NpcAIcomponent->lastVisibleTargetPosition =
        best->transform()->position() + best->transform()->up() * best->eyeHeight;
}

void NPCRegistry::MoveFolowingNpcs(Vector3 position) {
    bool spoken = false;
    // Iterates over a copy, so a change to Npcs during GoToPosition cannot invalidate the loop.
    for (const Ref<AI>& entry : std::vector<Ref<AI>>(Npcs)) {
        AI* ai = entry.get();
        if (!ai || ai->factionNum != 1 || ai->leadPlayer || !(ai->followPlayer || ai->orderedMove)) continue;
        ai->GoToPosition(position, true);
        ai->followPlayer = false;
        // One voice line per order: spoken is set once a clip has been started, and later
        // followers move without one.
        if (spoken || !(ai->moveToFx1 || ai->moveToFx2) || !ai->vocalFx) continue;
        AudioClip* clip = Random::value() > 0.5f ? ai->moveToFx1.get() : ai->moveToFx2.get();
        // The guard above ensures that at least one clip exists, so this fallback cannot yield
        // null.
        if (!clip) clip = ai->moveToFx1 ? ai->moveToFx1.get() : ai->moveToFx2.get();
        ai->vocalFx->pitch = Random::Range(0.94f, 1.0f);
        ai->vocalFx->spatialBlend = 0.0f;
        ai->vocalFx->PlayOneShot(clip, 1.0f);
        spoken = true;
    }
}
