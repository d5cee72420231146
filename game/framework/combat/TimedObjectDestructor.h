#pragma once

#include "engine/core/Behaviour.h"

// Destroys its object after a time.
class TimedObjectDestructor : public ::Behaviour {
  public:
    float m_TimeOut = 1.0f;
    bool m_DetachChildren = false;
};
