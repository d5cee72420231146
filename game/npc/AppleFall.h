#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Fruit that falls when hit.
class AppleFall : public Behaviour {
  public:
    Ref<Transform> myTransform;
};
