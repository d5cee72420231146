/*
 * Moves a piece between two states: hidden under its original parent, or loose in a shared
 * container with a velocity. Store records the starting parent and local pose once; Parentize
 * restores them and Free leaves them behind, so a piece can be reused.
 */
#include "game/framework/combat/MeatPiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(MeatPiece, Behaviour) {
    FIELDS(originalFather, scaleMultiplierRange, basePosition, baseScale, baseRotation);
}

namespace {
constexpr int kFullTurn = 360;
}

void MeatPiece::Start() {
    Store();
    Parentize();
}

void MeatPiece::Store() {
    // Records only the first time. A later pass could take the container for the original parent
    // and a randomised scale for the base.
    if (stored_) return;
    stored_ = true;
    originalFather = transform()->parent();
    basePosition = transform()->localPosition();
    baseScale = transform()->localScale();
    baseRotation = transform()->localRotation();
}

void MeatPiece::Parentize() {
    // A piece asked back before its first frame keeps the place it has.
    Store();
    // The parent goes first, because the values below are relative to it.
    transform()->SetParent(originalFather.get(), false);
    transform()->SetLocalPosition(basePosition);
    transform()->SetLocalScale(baseScale);
    transform()->SetLocalRotation(baseRotation);
    gameObject()->SetActive(false);
}

void MeatPiece::Free(Vector3 o, Vector3 p, float speed) {
    Store();
    GameObject* container = foundation::BasicFunctions::CreateContainerIfNotExists("_MEAT_PIECES");
    // Passing true keeps the world pose, so the piece flies off from where it was hidden.
    transform()->SetParent(container->transform(), true);
    gameObject()->SetActive(true);
    // The direction is normalised, so the distance from o to p doesn't matter: a speed of 10 gives
    // 10 * 0.4 = 4.
    if (auto* body = GetComponent<Rigidbody>())
        body->SetVelocity((p - o).normalized() * speed * kFlightFactor);
}

void MeatPiece::Randomize() {
    transform()->SetLocalRotation(Quaternion::Euler(static_cast<float>(Random::Range(0, kFullTurn)),
                                                    static_cast<float>(Random::Range(0, kFullTurn)),
                                                    static_cast<float>(Random::Range(0, kFullTurn))));
    // Drawn separately for each axis and applied to the base scale, so repeated calls don't
    // compound. Needs the base recorded first, as Start, Parentize and Free do.
    const auto factor = [&] { return Random::Range(scaleMultiplierRange.x, scaleMultiplierRange.y); };
    const float x = factor(), y = factor(), z = factor();
    transform()->SetLocalScale(Vector3(baseScale.x * x, baseScale.y * y, baseScale.z * z));
}
