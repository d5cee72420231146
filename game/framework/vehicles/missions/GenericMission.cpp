/*
 * Runs a mission as a small state machine on its marker. The trigger callback refills a countdown;
 * while it lasts, Update accepts the start button and moves the mission from inactive to
 * initialising and on to working. There the subclass hook does the objective until Finish is
 * called, after which one shared timer paces finishing and paying. The payment changes the money
 * and the mission entry in memory, saves both, starts any linked mission and ends in done. Fail
 * leads back to inactive.
 */
#include "game/framework/vehicles/missions/GenericMission.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Debug.h"
#include "engine/services/Input.h"
#include "game/framework/combat/MainHUD.h"
#include "game/framework/combat/MiniMapIndicator.h"
#include "game/framework/combat/SimpleFaceCamera.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/NormalMaterial.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/vehicles/missions/MissionDiskSaver.h"
#include "game/framework/vehicles/missions/MissionHandler.h"
#include "game/framework/vehicles/missions/SavegamesHandler.h"
#include "game/menus/AdversitingHandler.h"

// The names stand in the order of the enum's values and must be kept in step with it.
REGISTER_ENUM(GenericMission::cState, "inactive", "initialising", "working", "finishing", "paying", "done");
REGISTER_COMPONENT(GenericMission, GenericObjectBase) {
    FIELDS(index, missionText, missionPayment, missionEnabled, showAdsOnEnd, startingTextOn, startingSoundOn,
           endingTextOn, endingSoundOn, linkedMission, cantBeStarted, state, counterFinishingAndPaying,
           splineForVisuals, weAreInsideMissionTriggerCounter);
    METHODS(InitialiseMissionWhenItsPossible, Finish, Fail);
}

namespace {

constexpr float kFadeSpeed = 4.0f;
constexpr float kDescriptionTime = 0.2f;
constexpr float kStartingTextTime = 2.0f;
constexpr float kEndingTextTime = 4.0f;
constexpr float kVisualsScaleGrowth = 1.5f;
constexpr float kSpritePixelsPerUnit = 100.0f;
const Vector3 kMarkerFacing(90.0f, 0.0f, 0.0f);
const Vector2 kCentre(0.5f, 0.5f);
const std::string kAdvertTag = "paying";
constexpr const char* kNotSaved = "The game could not be saved";
constexpr const char* kNotSavedNote = "\nbut the game could not be saved";

// A sprite of the marker's whole main texture, for its minimap icon.
Sprite* MarkerIcon(GameObject* marker) {
    auto* renderer = marker->GetComponent<Renderer>();
    Material* material = renderer ? renderer->material() : nullptr;
    // A missing renderer or material, or a texture that is not a Texture2D, ends in a null sprite.
    auto* texture = material ? dynamic_cast<Texture2D*>(material->mainTexture()) : nullptr;
    if (!texture) return nullptr;
    return Sprite::Create(
        texture,
        Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        kCentre, kSpritePixelsPerUnit);
}

}  // namespace

// ---- hooks

void GenericMission::StartExtended() {
    // Reset comes last so that a subclass resets from the values its two load hooks have just set.
    BuildSplineForVisuals();
    AddMarkerVisuals();
    LoadGenericSpecifics();
    LoadSpecifics();
    Reset();
}

void GenericMission::Update() {
    // The start window is read before the state runs, so a mission started by the key goes through
    // initialising to working in the same frame. Its objective work begins on the next one.
    FadeMarker();
    ReadStartWindow();
    RunState();
}

void GenericMission::OnTriggerStay(::Collider& other) {
    if (state != cState::inactive) return;
    if (!foundation::BasicFunctions::GetIsMainCharacter(other.gameObject()->name())) return;
    // The text lasts 0.2 s and is renewed while the character stays. The window below opens even
    // when no text is shown.
    if (missionEnabled && cantBeStarted)
        if (::MainHUD* hud = Hud()) hud->ShowMissionDescriptionText(missionText, kDescriptionTime);
    weAreInsideMissionTriggerCounter = kStartWindow;
}

// ---- operations

void GenericMission::InitialiseMissionWhenItsPossible(bool force) {
    // Loads the saver if needed, since the next line uses its singleton without a check.
    MissionDiskSaver::LoadIfNotExists();
    if (!MissionDiskSaver::Singleton->GetToDo(index)) return;
    if (state != cState::inactive) return;
    ::MissionHandler* handler = ::MissionHandler::Singleton.get();
    if (!handler) return;
    // A forced start skips this test, which is how a linked mission can follow while its
    // predecessor is still paying.
    if (handler->GetActualMissionWorking() && !force) return;
    handler->SetActualEnabledMission(this);
    // An empty text with no time takes the description off the display at once.
    if (::MainHUD* hud = Hud()) hud->ShowMissionDescriptionText("", 0.0f);
    state = cState::initialising;
}

// Only sets the timer going; the closing text and the payment follow from later updates.
void GenericMission::Finish() {
    state = cState::finishing;
    counterFinishingAndPaying = kFinishingTime;
}

void GenericMission::Fail() {
    ShowSpecificText("Mission failed", kEndingTextTime);
    // Nothing is recorded, so the mission stays to do and can be started again.
    Reset();
    state = cState::inactive;
}

bool GenericMission::VisibleInMap() const {
    return gameObject()->activeInHierarchy() && state == cState::inactive;
}

bool GenericMission::RecordPayment() {
    SavegamesHandler::LoadIfNotExists();
    MissionDiskSaver::LoadIfNotExists();
    // Both changes are made in memory before either file is written, so a failed write leaves them
    // ready for a later one.
    SavegamesHandler::Singleton->parameters.playerMoney += missionPayment;
    MissionDiskSaver::Singleton->SetEntry(index, MissionDiskSaver::kDone);
    // Two separate variables make both writes run even if the first fails. Writing the missions
    // file first means that a process stopped between the two cannot be paid twice for one
    // mission.
    const bool missionsSaved = MissionDiskSaver::Singleton->SaveConfig();
    const bool moneySaved = SavegamesHandler::Singleton->SaveConfig();
    return missionsSaved && moneySaved;
}

::MiniMapIndicator* GenericMission::Indicator() const {
    return indicator_.get();
}

// ---- helpers

::MainHUD* GenericMission::Hud() {
    return ::MainHUD::Singleton.get();
}

void GenericMission::ShowSpecificText(const std::string& text, float time) {
    if (::MainHUD* hud = Hud()) hud->ShowMisisionSpecificInformationText(text, time);
}

void GenericMission::ShowMinimalText(const std::string& text, float time) {
    if (::MainHUD* hud = Hud()) hud->ShowMissionMinimalInformationText(text, time);
}

// Goes from the marker's scale to 1.5 times it and back: a scale of 2 gives the points 2, 3 and 2.
void GenericMission::BuildSplineForVisuals() {
    const Vector3 scale = transform()->localScale();
    splineForVisuals.Clear();
    splineForVisuals.AddPoint(scale, false);
    splineForVisuals.AddPoint(scale * kVisualsScaleGrowth, false);
    splineForVisuals.AddPoint(scale, false);
}

void GenericMission::AddMarkerVisuals() {
    GameObject* marker = gameObject();
    indicator_ = marker->GetComponent<::MiniMapIndicator>();
    // Components already on the marker keep their own settings; the defaults go to the ones added
    // here.
    if (!indicator_) {
        indicator_ = marker->AddComponent<::MiniMapIndicator>();
        indicator_->indicatorTexture = MarkerIcon(marker);
    }
    if (!marker->GetComponent<::SimpleFaceCamera>())
        marker->AddComponent<::SimpleFaceCamera>()->fixedRotation = kMarkerFacing;
    markerFading_ = marker->GetComponent<::NormalMaterial>();
    if (!markerFading_) markerFading_ = marker->AddComponent<::NormalMaterial>();
}

void GenericMission::FadeMarker() {
    if (!markerFading_) return;
    // The marker shows while the mission is inactive and the start window is closed, so it fades
    // out when the character steps in.
    const bool show = weAreInsideMissionTriggerCounter <= 0.0f && state == cState::inactive;
    markerFading_->SetFadingByState(show, kFadeSpeed * Time::deltaTime());
    markerFading_->UpdateFading();
}

void GenericMission::ReadStartWindow() {
    // May run far below zero; that does no harm because the trigger sets the counter outright
    // instead of adding to it.
    weAreInsideMissionTriggerCounter -= Time::deltaTime();
    if (weAreInsideMissionTriggerCounter <= 0.0f) return;
    // The button counts on its release, the M key on its press.
    if (::ZORCrossPlatformInputManager::GetButtonUp(kStartButton) || Input::GetKeyDown(KeyCode::M))
        InitialiseMissionWhenItsPossible(false);
}

void GenericMission::RunState() {
    switch (state) {
        case cState::initialising:
            StepInitialising();
            break;
        case cState::working:
            DoWorkingThings();
            break;
        case cState::finishing:
            StepFinishing();
            break;
        case cState::paying:
            StepPaying();
            break;
        case cState::inactive:
        case cState::done:
            break;
    }
}

void GenericMission::StepInitialising() {
    if (startingTextOn) ShowSpecificText("Mission starting", kStartingTextTime);
    // Clears what an earlier attempt left behind before the first working frame.
    Reset();
    state = cState::working;
}

void GenericMission::StepFinishing() {
    // The timer is tested before it is reduced. With frames of 0.5 s it goes 2, 1.5, 1, 0.5, 0,
    // and the fifth frame shows the text, refills it to 2 and already takes 0.5 off the wait for
    // the payment.
    if (counterFinishingAndPaying <= 0.0f) {
        if (endingTextOn) ShowSpecificText("Well done", kEndingTextTime);
        state = cState::paying;
        counterFinishingAndPaying = kFinishingTime;
    }
    counterFinishingAndPaying -= Time::deltaTime();
}

void GenericMission::StepPaying() {
    if (counterFinishingAndPaying <= 0.0f) {
        // Saves first, because the text depends on the result.
        const bool saved = RecordPayment();
        ShowPaymentText(saved);
        if (linkedMission) linkedMission->InitialiseMissionWhenItsPossible(true);
        AskForAdvert();
        // RunState does nothing for done, so the payment is made once.
        state = cState::done;
    }
    counterFinishingAndPaying -= Time::deltaTime();
}

// A saved payment of 0 shows nothing, while a failed save is reported whatever the amount.
void GenericMission::ShowPaymentText(bool saved) {
    const std::string win = "You win " + std::to_string(missionPayment) + "$";
    if (saved) {
        if (missionPayment > 0) ShowSpecificText(win, kEndingTextTime);
        return;
    }
    // A win that did not reach the disk must not read like one that did.
    Debug::LogError("The payment of mission " + std::to_string(index) + " could not be saved.");
    ShowSpecificText(missionPayment > 0 ? win + kNotSavedNote : std::string(kNotSaved), kEndingTextTime);
}

void GenericMission::AskForAdvert() {
    // Only a handler something else already made is asked: paying never creates one.
    if (showAdsOnEnd && ::AdversitingHandler::Singleton)
        ::AdversitingHandler::Singleton->ShowVideo(true, kAdvertTag);
}
