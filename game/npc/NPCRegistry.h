#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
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

    // minimal until the characters land: every entry of the character leaves the list.
    void UnregisterNPC(AI* NpcAI);
};
