#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameObject;

// Hint shown near the kid.
class kidinfo : public ::Behaviour {
  public:
    Ref<::GameObject> info;
    Ref<::GameObject> signal;

    // The hint stays this long; the signal stays for good.
    static constexpr float kHintSeconds = 10.0f;

    void OnTriggerEnter(::Collider& other) override;

  private:
    Routine HideHintLater();
};
