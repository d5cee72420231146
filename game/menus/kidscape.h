#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// The kid's escape trigger.
class kidscape : public ::Behaviour {
  public:
    // Where the kid waits once out.
    static constexpr Vector3 kSafePlace{-27.0f, 0.0f, 143.0f};

    void OnTriggerEnter(::Collider& other) override;
};
