#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "game/framework/foundation/GenericBaseOfAll.h"

// Switches itself on and off by distance to the reference camera.
class GenericObjectBase : public ::GenericBaseOfAll {
  public:
    enum class cWorkingState { undefined, enabled, disabled };

    // Name shown in kill messages.
    std::string hudName = "GENERIC OBJECT";
    float manualWorkingDistance = 40.0f;
    // Works only while its height lies strictly between x and y.
    Vector2 heightWorkingRange = Vector2(-99999.0f, 99999.0f);
    // One-shot request for an unlimited working distance.
    bool temporalInfiniteWorkingDistance = false;
    ::GenericObjectBase::cWorkingState workingState = ::GenericObjectBase::cWorkingState::undefined;

    virtual void StartExtended() {}
    virtual bool CanBeEnabled() { return true; }
    virtual void Kill() {}
    // `zone` only tags the caller for tracing.
    virtual void Resurrect(std::string /*zone*/) {}
    virtual float GetWorkingDistance() { return manualWorkingDistance; }

    void Start() override { StartExtended(); }

    // One step of the distance activation against the reference camera. Resurrect runs before the
    // object is activated, so a derived object resets itself before its own enabling step.
    void HandleWorkingState();

  private:
    bool InWorkingRange(const Vector3& cameraPosition);
};
