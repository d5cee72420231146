#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Breaks a prop into flying pieces when it receives "Explode": the prop's drawn volume is cut into a grid
// of blocks in its own material, each thrown outward and removed after a while.
class MeshFracture : public Behaviour {
  public:
    int piecesPerSide = 2;
    float burstSpeed = 4.0f;
    float pieceLifetime = 3.0f;

    void Explode();

  private:
    void ThrowPiece(const Vector3& centre, const Vector3& size, const Vector3& from) const;
};
