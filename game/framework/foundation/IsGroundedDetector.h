/*
 * Keeps a flag that follows the latest collision event, whatever object was touched; contacts are
 * not counted.
 */
#pragma once

#include "engine/core/Behaviour.h"

// Tracks ground contact.
class IsGroundedDetector : public ::Behaviour {
  public:
    bool IsOnGrounded = true;

    void OnCollisionEnter(const Collision& /*collision*/) override { IsOnGrounded = true; }
    void OnCollisionExit(const Collision& /*collision*/) override { IsOnGrounded = false; }
};
