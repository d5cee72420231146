#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Hint shown near the kid.
class kidinfo : public ::Behaviour {
  public:
    Ref<::GameObject> info;
    Ref<::GameObject> signal;
};
