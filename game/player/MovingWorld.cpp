/*
 * Gives moving surfaces a common frame step and a collision handler that passes shells to the
 * object pool.
 */
#include "game/player/MovingWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/npc/KelObjectPool.h"
#include "game/weapons/ShellEjection.h"

namespace MovingWorld {

namespace {

constexpr int kShellLayer = 12;
constexpr float kSpeedFrameRate = 60.0f;

}  // namespace

void ReturnShellToPool(const Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other || other->layer() != kShellLayer || !KelObjectPool::instance) return;
    if (ShellEjection* shell = other->GetComponent<ShellEjection>())
        KelObjectPool::instance->RecyclePooledObj(shell->RBPoolIndex, other);
}

float StepThisFrame(float direction, float speed) {
    // At 60 frames a second the last two factors cancel, so speed 0.05 gives 0.05 m; at 30 they
    // give 0.1 m, the same pace.
    return direction * speed * Time::deltaTime() * kSpeedFrameRate;
}

}  // namespace MovingWorld
