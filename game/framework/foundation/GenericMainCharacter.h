#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The character or vehicle the player controls.
class GenericMainCharacter : public ::Behaviour {
  public:
    enum class cControllableType { human, land, air, sea };
    enum class cAIType { noAI, enemy, partner };

    static inline Ref<::GenericMainCharacter> GenericSingleton;

    ::GenericMainCharacter::cControllableType controllableType =
        ::GenericMainCharacter::cControllableType::human;
    ::GenericMainCharacter::cAIType AIType = ::GenericMainCharacter::cAIType::noAI;

    virtual bool GetHaveRecenltyShooteed() { return false; }
    virtual void UpdateExtended() {}

    bool AIEnabled() const { return AIType == cAIType::enemy || AIType == cAIType::partner; }

    // With several non-AI characters, the one updated last in the frame holds the singleton.
    void Update() override {
        if (AIType == cAIType::noAI) GenericSingleton = this;
        UpdateExtended();
    }
};
