#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Transform;

// One gib of a burst enemy: hidden under its enemy until freed, then flying loose.
class MeatPiece : public ::Behaviour {
  public:
    Ref<::Transform> originalFather;
    Vector2 scaleMultiplierRange = Vector2(1.0f, 2.0f);
    Vector3 basePosition;
    Vector3 baseScale;
    Quaternion baseRotation = Quaternion::identity;

    static constexpr float kFlightFactor = 0.4f;

    void Start() override;

    // Back under the enemy where it started, hidden.
    void Parentize();
    // Loose under "_MEAT_PIECES", flying along o → p.
    void Free(Vector3 o, Vector3 p, float speed);
    void Randomize();

  private:
    bool stored_ = false;
    void Store();
};
