/*
 * Cuts the renderer's bounds into an n by n by n grid and spawns one cube per cell, pushed away
 * from the centre. Explode works out the cells, and ThrowPiece gives each cube its look, mass,
 * velocity and timed removal. The prop itself is left standing, so hiding or destroying it is up
 * to the caller.
 */
#include "game/npc/MeshFracture.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(MeshFracture, Behaviour) {
    FIELDS(piecesPerSide, burstSpeed, pieceLifetime);
    METHODS(Explode);
}

namespace {

constexpr int kMaxPiecesPerSide = 4;  // 64 pieces at most, however the scene sets it
constexpr float kPieceShrink = 0.9f;  // gaps between the pieces so they do not start interpenetrating
constexpr float kPieceDensity = 20.0f;

}  // namespace

void MeshFracture::Explode() {
    MeshRenderer* look = GetComponent<MeshRenderer>();
    if (!look) return;
    const Bounds whole = look->bounds();
    // Zero or a negative setting becomes 1, which also keeps the division below from dividing by
    // zero.
    const int n = std::clamp(piecesPerSide, 1, kMaxPiecesPerSide);
    const Vector3 piece = whole.size() / static_cast<float>(n);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) {
                // The half step aims at the middle of a cell: with n = 2 and a width of 1, the
                // centres lie 0.25 and 0.75 from the minimum.
                const Vector3 offset((x + 0.5f) * piece.x, (y + 0.5f) * piece.y, (z + 0.5f) * piece.z);
                ThrowPiece(whole.min() + offset, piece, whole.center());
            }
}

void MeshFracture::ThrowPiece(const Vector3& centre, const Vector3& size, const Vector3& from) const {
    GameObject* piece = GameObject::CreatePrimitive(PrimitiveType::Cube);
    piece->SetName(gameObject()->name() + " piece");
    piece->SetLayer(gameObject()->layer());
    piece->transform()->SetPosition(centre);
    piece->transform()->SetRotation(transform()->rotation());
    piece->transform()->SetLocalScale(size * kPieceShrink);
    if (MeshRenderer* own = GetComponent<MeshRenderer>())
        if (MeshRenderer* drawn = piece->GetComponent<MeshRenderer>())
            drawn->sharedMaterials = own->sharedMaterials;
    Rigidbody* body = piece->AddComponent<Rigidbody>();
    // Uses the unshrunk size: a cube of side 0.5 weighs 0.125 * 20 = 2.5. The floor keeps flat
    // slivers from having almost no mass.
    body->mass = std::max(0.1f, size.x * size.y * size.z * kPieceDensity);
    // The random part also gives a direction to a piece at the very centre, as with one or three
    // per side.
    const Vector3 outward = (centre - from).normalized() + Random::insideUnitSphere() * 0.5f;
    body->SetVelocity(outward.normalized() * burstSpeed + Vector3::up * burstSpeed * 0.5f);
    Object::Destroy(piece, pieceLifetime);
}
