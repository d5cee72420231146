#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// The music object kept across scene loads.
class Music : public ::Behaviour {
  public:
    static inline Ref<::GameObject> music;
};
