#pragma once

#include "engine/core/Behaviour.h"

// Destroys its object `m_TimeOut` seconds after creation, first setting its children loose when asked.
class TimedObjectDestructor : public ::Behaviour {
  public:
    float m_TimeOut = 1.0f;
    bool m_DetachChildren = false;

    void Awake() override;
    void DestroyNow();
};
