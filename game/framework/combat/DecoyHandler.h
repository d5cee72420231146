#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// Tells enemies which decoy, if any, to walk to.
class DecoyHandler : public ::Behaviour {
  public:
    static inline Ref<::DecoyHandler> Singleton;

    bool allowDecoyThrowing = false;

    void Start() override;

    // The position of the last working decoy, in list order, whose influence reaches `tPosition`;
    // BasicDefines::TOO_FAR_POSITION when none does. The last one wins, not the nearest.
    Vector3 GetNearDecoyPosition(const Vector3& tPosition) const;
};
