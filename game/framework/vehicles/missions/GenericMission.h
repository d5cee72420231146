#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/framework/foundation/GenericObjectBase.h"
#include "game/framework/foundation/GenericSplineFunction.h"

// A trigger mission on a marker object.
class GenericMission : public ::GenericObjectBase {
  public:
    enum class cState { inactive, initialising, working, finishing, paying, done };

    int index = -1;
    std::string missionText = "UNDEFINED";
    int missionPayment = 500;
    bool missionEnabled = false;
    bool showAdsOnEnd = false;
    bool startingTextOn = true;
    bool startingSoundOn = true;
    bool endingTextOn = true;
    bool endingSoundOn = true;
    Ref<::GenericMission> linkedMission;
    bool cantBeStarted = true;
    ::GenericMission::cState state = ::GenericMission::cState::inactive;
    float counterFinishingAndPaying = 2.0f;
    ::GenericSplineFunction splineForVisuals;
    float weAreInsideMissionTriggerCounter = 0.0f;

    virtual void LoadGenericSpecifics() {}
    virtual void LoadSpecifics() {}
    virtual void ContactTriggerReached() {}
    virtual void Reset() {}
    virtual void DoWorkingThings() {}
};
