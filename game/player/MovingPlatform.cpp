/*
 * Moves the platform in an endless routine that checks the ends, then shifts x and z by equal and
 * opposite amounts. Only z is compared with the ends; x simply follows.
 */
#include "game/player/MovingPlatform.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/MovingWorld.h"

REGISTER_COMPONENT(MovingPlatform, Behaviour) {
    FIELDS(pointA, pointB, speed, direction, myTransform);
}

void MovingPlatform::Start() {
    StartRoutine(Travel());
}

Routine MovingPlatform::Travel() {
    myTransform = transform();
    for (;;) {
        TurnAtTheEnds();
        const float step = MovingWorld::StepThisFrame(direction, speed);
        myTransform->Translate(Vector3(-step, 0.0f, step), Space::World);
        co_await nullptr;
    }
}

void MovingPlatform::TurnAtTheEnds() {
    const float z = myTransform->position().z;
    // An end that is not set puts no bound on its side, and equality does not turn the platform.
    if (pointA && z < pointA->position().z)
        direction = 1.0f;
    else if (pointB && z > pointB->position().z)
        direction = -1.0f;
}

void MovingPlatform::OnCollisionEnter(const Collision& collision) {
    MovingWorld::ReturnShellToPool(collision);
}
