#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Transform;

// One gib of a burst enemy.
class MeatPiece : public ::Behaviour {
  public:
    Ref<::Transform> originalFather;
    Vector2 scaleMultiplierRange = Vector2(1.0f, 2.0f);
    Vector3 basePosition;
    Vector3 baseScale;
    Quaternion baseRotation = Quaternion::identity;
};
