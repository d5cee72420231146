#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class AI;
class FPSRigidBodyWalker;
class GameObject;
class Transform;

// Registry of the enabled characters and the closest-target search.
class NPCRegistry : public Behaviour {
  public:
    std::vector<Ref<AI>> Npcs;
    Ref<GameObject> playerObj;
    Ref<Transform> playerTransform;
    Ref<FPSRigidBodyWalker> FPSWalker;
    float nearestNpcDist = 0.0f;
    float NpcDist = 0.0f;
    float playerDist = 0.0f;
    float playerDistMod = 0.0f;
    // result of the last ray cast; run-time only
    RaycastHit hit;

    void Start() override;
    // Lists an enabled character once, in order of enabling.
    void RegisterNPC(AI* NpcAI);
    // Points the character at the nearest enemy within `distance`, or at the player.
    void FindClosestTarget(GameObject* NPC, AI* NpcAIcomponent, Vector3 myPos, float distance, int myFaction);
    void UnregisterNPC(AI* NpcAI);
    // Sends the player's followers, and allies on an ordered move, to `position`.
    void MoveFolowingNpcs(Vector3 position);

    static bool Hostile(int myFaction, int otherFaction);

  private:
    void LinkPlayer();
};
