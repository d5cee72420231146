/*
 * Runs the lift as one endless routine: each frame it first picks the direction from the current
 * height, then moves along world up by the shared step.
 */
#include "game/player/MovingElevator.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/MovingWorld.h"

REGISTER_COMPONENT(MovingElevator, Behaviour) {
    FIELDS(pointB, pointA, speed, direction, myTransform);
}

void MovingElevator::Start() {
    StartRoutine(Travel());
}

Routine MovingElevator::Travel() {
    myTransform = transform();
    // The start position replaces any pointA set beforehand and becomes the upper end.
    pointA = myTransform->position();
    for (;;) {
        TurnAtTheEnds();
        myTransform->Translate(Vector3::up * MovingWorld::StepThisFrame(direction, speed), Space::World);
        co_await nullptr;
    }
}

// Between the ends the lift keeps its direction.
void MovingElevator::TurnAtTheEnds() {
    const float y = myTransform->position().y;
    // The test is strict, so a lift starting exactly at pointA rises one step before it turns.
    if (y > pointA.y)
        direction = -1.0f;
    else if (pointB && y < pointB->position().y)
        direction = 1.0f;
}

void MovingElevator::OnCollisionEnter(const Collision& collision) {
    MovingWorld::ReturnShellToPool(collision);
}
