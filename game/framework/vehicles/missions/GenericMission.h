#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/framework/foundation/GenericObjectBase.h"
#include "game/framework/foundation/GenericSplineFunction.h"

class Collider;
class MainHUD;
class MiniMapIndicator;
class NormalMaterial;

// A trigger mission on a marker object: standing in the marker opens a short window in which the mission
// button starts it; it then runs its objective, says "Well done", pays and is marked done in the missions
// file. The mission handler decides which markers are offered.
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

    // Seconds the start window stays open after the character was last inside the marker.
    static constexpr float kStartWindow = 0.5f;
    // Seconds between the end of the objective and "Well done", and between that and the payment.
    static constexpr float kFinishingTime = 2.0f;
    static inline const std::string kStartButton = "MissionStartingButton";

    virtual void LoadGenericSpecifics() {}
    virtual void LoadSpecifics() {}
    virtual void ContactTriggerReached() {}
    virtual void Reset() {}
    virtual void DoWorkingThings() {}

    void StartExtended() override;
    void Update() override;
    void OnTriggerStay(::Collider& other) override;

    // Starts the mission when it is still to do and inactive, a handler exists, and no other mission works
    // (unless forced).
    void InitialiseMissionWhenItsPossible(bool force);
    void Finish();
    void Fail();
    bool GetToDoMission() const { return state == cState::inactive; }
    bool GetWeAreInsideAMission() const { return state != cState::inactive && state != cState::done; }
    bool GetActualMissionWorking() const { return GetWeAreInsideAMission(); }
    bool VisibleInMap() const;
    void HandleDebug() {}

    // Adds the payment to the money, marks the mission done and writes the missions file, then the savegame
    // file; false when either could not be written (the memory keeps both changes for the next write).
    bool RecordPayment();
    // The marker's own minimap indicator, added at start.
    ::MiniMapIndicator* Indicator() const;

  protected:
    // The display, when the scene has one.
    static ::MainHUD* Hud();
    // The mission lines of the display; nothing without one.
    static void ShowSpecificText(const std::string& text, float time);
    static void ShowMinimalText(const std::string& text, float time);

  private:
    Ref<::MiniMapIndicator> indicator_;
    Ref<::NormalMaterial> markerFading_;

    void BuildSplineForVisuals();
    void AddMarkerVisuals();
    void FadeMarker();
    void ReadStartWindow();
    void RunState();
    void StepInitialising();
    void StepFinishing();
    void StepPaying();
    void ShowPaymentText(bool saved);
    void AskForAdvert();
};
