#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Light;

// A night lamp switched by the day/night cycle.
class NighLight : public ::Behaviour {
  public:
    Ref<::Light> linkedLight;

    // Joins the day/night cycle's lamps and stays off until the first night.
    void Awake() override;
};
