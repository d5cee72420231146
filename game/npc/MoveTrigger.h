/*
 * Declares one leg of an ally's guided walk: where to go, how to get there and which volume comes
 * next.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AI;
class Collider;
class Transform;

// Trigger volume that sends an ally to a position.
class MoveTrigger : public Behaviour {
  public:
    Ref<AI> npcToMove;
    Ref<Transform> movePosition;
    bool runToGoal = false;
    bool moved = false;
    // Set on arrival; together with moved it limits the work of Update to the walk itself.
    bool rotated = false;
    Ref<MoveTrigger> nextMoveTrigger;
    bool isStartingTrigger = false;
    std::vector<Ref<AudioClip>> followSnds;
    float followVol = 0.7f;

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void Update() override;
};
