/*
 * Runs the campaign as a repeating cycle: stored progress picks one of five mission types, a
 * coroutine resets the player's state and sets that mission up, and a second coroutine then looks
 * once a second for a win or a loss. A win writes the next type and number to the key-value store
 * and reloads the fields from it, while a loss leaves them alone; a new cycle begins when
 * initmissions() is called again. Flags and counters on FPSPlayer are the shared state through
 * which setup, checks, objective text and spawners meet, so they have to be cleared before they
 * are raised. Both coroutines number their runs so that an older one can tell it has been
 * replaced. Separate endless loops refresh the objective box and heads-up line and switch the
 * zombie bursts on and off.
 */
#include "game/campaign/Missions.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/services/Culture.h"
#include "engine/services/Debug.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/StoreKeys.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXMobileButtons.h"
#include "game/menus/DinosaurCount.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(Missions, Behaviour) {
    FIELDS(mission, realmission, money, posmission1, posmission2, posmission3, posmission4, extranpc,
           infested, infesteddelay, timemission, missionoutbreak0, missionoutbreak1, missionoutbreak2,
           missionoutbreak3, missionoutbreak4, missionoutbreak5, airportinit, inittext, breakmission,
           objectivestring, killstring, objectivedistance, playerObj, fps, dinocount, dino, hackobj, hacktext,
           textmission, textmission2, objectives, outbreak, airport, win, lose2, mobile, truck, flatbedgold,
           vanhostages, vip, buggy, sedan, suv, classic, hummer, sport);
    METHODS(updateinfo, initmissions, checkmissionsagain, delaytime2, delayinitzombies, missions,
            objectivemissions, delayresetcars, checkmissions, delaytextpolice, delaytaxivelocity);
}

namespace {

using Id = MissionTexts::Id;
using Keys = std::string_view;

// Mission types.
constexpr int kVaccineTruck = 1;
constexpr int kGoldTruck = 2;
constexpr int kBoss = 3;
constexpr int kPrisoners = 4;
constexpr int kOutbreak = 5;
// Also the wrap-around bound: after type 5 the next win goes back to type 1, which keeps the type
// in step with the running number.
constexpr int kMissionTypes = 5;

// The start-point groups under `missionienume`, and the points 1..5 in each.
constexpr int kGoldGroup = 0;
// Group numbers do not follow mission types: gold is type 2 but group 0, prisoners type 4 but
// group 2. Pass the group constant to PlaceAt and the type constant to NextStartPoint.
constexpr int kTruckGroup = 1;
constexpr int kPrisonersGroup = 2;
constexpr int kBossGroup = 3;
// Points are used directly as child indices, so point 5 needs a sixth child in its group and child
// 0 is not handed out by the rotation.
constexpr int kPointsPerGroup = 5;

// A new campaign.
constexpr int kNewMoney = 5500;
constexpr int kNewShotgunAmmo = 15;
constexpr int kNewMP5Ammo = 50;
constexpr int kNewAK47Ammo = 30;
constexpr int kNewM4Ammo = 40;
constexpr int kNewSniperAmmo = 5;
constexpr int kNewGrenades = 5;
constexpr int kNewFirstAid = 1;

// Times, in game seconds.
constexpr float kMissionTime = 330.0f;
// Holds during the intro alone; missions() sets the time to kMissionTime once the intro is over.
constexpr float kFirstMissionTime = 350.0f;
constexpr float kBeforeIntro = 5.0f;
constexpr float kIntroRadio = 15.0f;
constexpr float kBuyCarRadio = 10.0f;
constexpr float kMissionReset = 2.0f;
constexpr float kBeforePreparation = 1.0f;
constexpr float kRadioShown = 10.0f;
constexpr float kBeforeRelease = 10.0f;
constexpr float kBetweenKinds = 2.0f;
constexpr float kAfterRelease = 10.0f;
constexpr float kSpawnerSettle = 1.0f;
constexpr float kCheckEvery = 1.0f;
constexpr float kDeliveryPause = 0.1f;
constexpr float kDeliveryExit = 1.0f;
constexpr float kObjectiveEvery = 2.0f;
constexpr float kHeadsUpEvery = 1.0f;
constexpr float kBurst = 5.0f;
constexpr float kShortestBurstPause = 5.0f;
constexpr float kLongestBurstPause = 100.0f;
// With 1 infested the pause is 100 - 0.1 = 99.9 seconds; it reaches the 5 second floor at 950.
constexpr float kBurstPausePerInfested = 0.1f;
// Turns the infested count into the percentage on the heads-up line: 25 shows as 2.5.
constexpr float kInfestedPercent = 0.1f;
constexpr float kCarResetDelay = 1.0f;
constexpr float kTaxiVelocityDelay = 5.0f;
constexpr float kCarriedPressureDelay = 1.0f;
constexpr float kPressureDelay = 30.0f;
constexpr float kPressureRadio = 7.0f;

// The order's pressure starts past this running number; the police pressure per running number.
constexpr int kPressureFrom = 4;
// Mission 13 gives 0.13. Mission 8 gives 0.08, which kLeastPolice lifts to 0.1.
constexpr float kPolicePerMission = 0.01f;
constexpr float kLeastPolice = 0.1f;
constexpr int kTruckSearch = 1;
constexpr int kBossSearch = 2;
constexpr int kCarriedSearch = 3;

// Outbreaks: single kinds at 5, 10, .. 30; combined plans from 35, one kind more every 5 numbers.
constexpr int kOutbreakKinds = 6;
constexpr int kOutbreakStep = 5;
constexpr int kLastSingleOutbreak = 30;
// An outbreak won at this running number or later (after the reload) makes the combined outbreaks bigger.
constexpr int kGrowingOutbreaksAfter = 29;
// The index k means the same kind in the name, counter, flag and plan tables, in the bits of
// kOutbreakWins and among the children of `outbreak`. Reordering one of them means reordering all.
constexpr const char* kKindNames[kOutbreakKinds] = {" Destroyers", " Watchers", " Infernals",
                                                    " Rippers",    " Rocks",    " Assassins"};
constexpr int FPSPlayer::*kKindCounters[kOutbreakKinds] = {
    &FPSPlayer::destroyernumber, &FPSPlayer::watchernumber, &FPSPlayer::infernalnumber,
    &FPSPlayer::rippernumber,    &FPSPlayer::rocknumber,    &FPSPlayer::assassinnumber};
constexpr bool FPSPlayer::*kKindFlags[kOutbreakKinds] = {&FPSPlayer::destroyerbool, &FPSPlayer::watcherbool,
                                                         &FPSPlayer::infernalbool,  &FPSPlayer::ripperbool,
                                                         &FPSPlayer::rockbool,      &FPSPlayer::assassinbool};
constexpr int Missions::*kPlan[kOutbreakKinds] = {&Missions::missionoutbreak0, &Missions::missionoutbreak1,
                                                  &Missions::missionoutbreak2, &Missions::missionoutbreak3,
                                                  &Missions::missionoutbreak4, &Missions::missionoutbreak5};

// The sets of raised kinds that win an outbreak, as bits destroyer (1) .. assassin (32), and their messages.
struct OutbreakWin {
    // Bit k stands for index k of the kind tables, so 0b000011 is destroyers and watchers
    // together.
    unsigned kinds;
    const char* message;
};
// Holds the sets missions() can raise: one kind alone for numbers 5 to 30, and from 35 the first
// one to six kinds in order. A new combination needs a row here, or its outbreak can never be won.
constexpr OutbreakWin kOutbreakWins[] = {
    {0b111111, "win all kills 6"},          {0b011111, "win all kills 5"},
    {0b001111, "win all kills 4"},          {0b000111, "win all kills 3"},
    {0b000011, "win all kills 2"},          {0b000001, "win all kills 1 destroyer"},
    {0b000010, "win all kills 1 watcher"},  {0b000100, "win all kills 1 infernal"},
    {0b001000, "win all kills 1 ripper"},   {0b010000, "win all kills 1 rock"},
    {0b100000, "win all kills 1 assassin"},
};

// Indexed by mission type minus one. Outbreaks have no start point and no entry, so type 5 must
// not be used as an index.
constexpr Keys kPosKeys[4] = {StoreKeys::kPosForMission1, StoreKeys::kPosForMission2,
                              StoreKeys::kPosForMission3, StoreKeys::kPosForMission4};

// Gives null both for an unset weapon and for one without the component, so callers need a single
// test.
WeaponBehavior* WeaponOf(const Ref<GameObject>& weapon) {
    return weapon ? weapon->GetComponent<WeaponBehavior>() : nullptr;
}

// Ties a weapon slot on DinosaurCount to its store key and starting ammunition, so that starting a
// campaign and loading ammunition walk the same list. Grenades are handled apart because they have
// no bulletsLeft share in the stored number.
struct Firearm {
    Ref<GameObject> DinosaurCount::*weapon;
    Keys key;
    int newAmmo;
};
constexpr Firearm kFirearms[] = {
    {&DinosaurCount::Shotgun, StoreKeys::kShotgunAmmo, kNewShotgunAmmo},
    {&DinosaurCount::MP5, StoreKeys::kMP5Ammo, kNewMP5Ammo},
    {&DinosaurCount::AK47, StoreKeys::kAK47Ammo, kNewAK47Ammo},
    {&DinosaurCount::MP4, StoreKeys::kM4Ammo, kNewM4Ammo},
    {&DinosaurCount::Sniper, StoreKeys::kSniperAmmo, kNewSniperAmmo},
};

// How far above the ground under it an object stands: its own colliders do not count.
float StandHeight(GameObject* target) {
    // The ray starts half a unit above the origin so that a target whose origin lies on the
    // ground, or slightly under it, still finds the ground below the ray's start.
    constexpr float kProbeLift = 0.5f;
    constexpr float kProbeReach = 20.0f;
    if (!target) return 0.0f;
    const Vector3 from = target->transform()->position() + Vector3(0, kProbeLift, 0);
    for (const RaycastHit& hit :
         Physics::RaycastAll(from, Vector3::down, kProbeReach, Physics::kDefaultRaycastLayers,
                             QueryTriggerInteraction::Ignore)) {
        if (hit.collider && hit.collider->transform()->IsChildOf(target->transform())) continue;
        // The lift is taken off again: a hit at 1.2 means the origin stands 0.7 above the ground.
        // An origin below the ground gives 0 rather than a negative height.
        return std::max(0.0f, hit.distance - kProbeLift);
    }
    return 0.0f;
}

void SetShown(const Ref<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

// ---- hooks ----

void Missions::Start() {
    // A player assigned in the scene wins; the camera is searched only when that field is empty.
    if (!playerObj) {
        GameObject* camera = GameObject::Find("Main Camera");
        CameraControl* control = camera ? camera->GetComponent<CameraControl>() : nullptr;
        if (control) playerObj = control->playerObj;
    }
    if (playerObj) fps = playerObj->GetComponent<FPSPlayer>();
    if (!fps) Debug::LogWarning("Missions: no FPSPlayer found; the campaign runs without a player");
    if (dinocount) dino = dinocount->GetComponent<DinosaurCount>();
    // The radio text is expected on the first child of the box's first child. If either is missing
    // hacktext stays null, and the box then opens without words.
    if (hackobj && hackobj->transform()->childCount() > 0) {
        Transform* panel = hackobj->transform()->GetChild(0);
        if (panel->childCount() > 0) hacktext = panel->GetChild(0)->gameObject()->GetComponent<Text>();
    }
    // Measured before the mission cycle hides or moves these objects, since PlaceAt later needs
    // the height they had in the scene.
    for (const Ref<GameObject>* target : {&truck, &flatbedgold, &vanhostages, &vip})
        standHeights_[target->get()] = StandHeight(target->get());
    // Raw values are needed for the new-campaign test below. Going through updateinfo() first
    // would repair a stored type of 0 at a valid number, and the test would no longer see it.
    ReadProgress();
    if (!mobile)
        if (GameObject* canvas = GameObject::Find("VCXCanvas"))
            mobile = canvas->GetComponent<VCXMobileButtons>();
    LoadOwnedCars();
    // Writes the store and the weapons but not the progress fields, which is why updateinfo() has
    // to follow.
    if (mission <= 0 || realmission <= 0) StartNewCampaign();
    updateinfo();
    timemission = kMissionTime;
    // Comes before delayinitzombies because it works out infesteddelay ahead of its first wait,
    // and the burst loop reads that value ahead of its own.
    StartRoutine("delaytime2", delaytime2());
    StartRoutine("delayinitzombies", delayinitzombies());
    initmissions();
    StartRoutine("objectivemissions", objectivemissions());
    StartRoutine("delayresetcars", delayresetcars());
}

void Missions::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player")) SetShown(airport, true);
}

void Missions::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Player")) SetShown(airport, false);
}

// ---- progress ----

void Missions::ReadProgress() {
    // Plain copy of the store without range checks; NormaliseProgress has to run before the values
    // choose a mission or a start point.
    mission = KeyValueStore::GetInt(StoreKeys::kMission);
    realmission = KeyValueStore::GetInt(StoreKeys::kRealMission);
    money = KeyValueStore::GetInt(StoreKeys::kMoney);
    int* points[4] = {&posmission1, &posmission2, &posmission3, &posmission4};
    for (int i = 0; i < 4; ++i) *points[i] = KeyValueStore::GetInt(kPosKeys[i]);
    extranpc = KeyValueStore::GetInt(StoreKeys::kExtraNpc);
    infested = KeyValueStore::GetInt(StoreKeys::kInfested);
}

// A store edited by hand or damaged can hold values no play reaches. The campaign then could not decide
// its mission (a type above 5, an outbreak at a number that releases nothing) or would take a start point
// that does not exist, so such values are brought back into range here and written back.
void Missions::NormaliseProgress() {
    if (realmission <= 0) return;  // a new campaign starts instead
    // The type a number has when no win was skipped: 7 gives (7 - 1) % 5 + 1 = 2, gold, and 10
    // gives 5, an outbreak.
    const int typeOfNumber = (realmission - 1) % kMissionTypes + 1;
    // A type from 1 to 4 that merely differs from the number's own type is kept. An outbreak away
    // from a multiple of five is not: type 5 at number 7 becomes type 2.
    const bool noRelease = mission == kOutbreak && realmission % kOutbreakStep != 0;
    if (mission < 1 || mission > kMissionTypes || noRelease) {
        Debug::LogWarning("Missions: stored mission type " + std::to_string(mission) +
                          " does not fit mission " + std::to_string(realmission) + "; using type " +
                          std::to_string(typeOfNumber));
        mission = typeOfNumber;
        KeyValueStore::SetInt(StoreKeys::kMission, mission);
    }
    int* points[4] = {&posmission1, &posmission2, &posmission3, &posmission4};
    for (int i = 0; i < 4; ++i) {
        // Zero is valid and means that no point has been used yet; NextStartPoint then hands out
        // point 1.
        if (*points[i] >= 0 && *points[i] <= kPointsPerGroup) continue;
        *points[i] = 0;
        KeyValueStore::SetInt(kPosKeys[i], 0);
    }
    // Combined outbreaks subtract the kind's index from this number, so below 1 even the first
    // kind would be released with nothing to kill.
    if (extranpc < 1) {
        extranpc = 1;
        KeyValueStore::SetInt(StoreKeys::kExtraNpc, extranpc);
    }
    if (infested < 0) {
        infested = 0;
        KeyValueStore::SetInt(StoreKeys::kInfested, infested);
    }
}

void Missions::StartNewCampaign() {
    // The start-point keys and the intro flag are not written here, so a restarted campaign goes
    // on with the next point in each rotation and does not play an intro that was already seen.
    KeyValueStore::SetInt(StoreKeys::kMission, 1);
    KeyValueStore::SetInt(StoreKeys::kRealMission, 1);
    KeyValueStore::SetInt(StoreKeys::kMoney, kNewMoney);
    KeyValueStore::SetInt(StoreKeys::kOutbreak, 1);
    KeyValueStore::SetInt(StoreKeys::kExtraNpc, 1);
    KeyValueStore::SetInt(StoreKeys::kInfested, 1);
    for (const Firearm& f : kFirearms) {
        WeaponBehavior* w = dino ? WeaponOf((*dino).*f.weapon) : nullptr;
        if (w) w->ammo = f.newAmmo;
        // The store keeps one total per weapon. A shotgun with 15 in reserve and 2 in bulletsLeft
        // is stored as 17, and LoadAmmunition brings it back as 17 and 0.
        KeyValueStore::SetInt(f.key, w ? w->ammo + w->bulletsLeft : f.newAmmo);
    }
    WeaponBehavior* grenades = dino ? WeaponOf(dino->FragGrenade) : nullptr;
    if (grenades) grenades->ammo = kNewGrenades;
    KeyValueStore::SetInt(StoreKeys::kGrenadeAmmo, grenades ? grenades->ammo : kNewGrenades);
    KeyValueStore::SetInt(StoreKeys::kFirstAid, kNewFirstAid);
}

// Brings memory in line with the store, at the start and after each win. Ammunition and car values
// held in memory are overwritten, so a change that was not written to the store before this call
// is lost. Normalising works on the fields just read and therefore comes second.
void Missions::updateinfo() {
    ReadProgress();
    NormaliseProgress();
    LoadAmmunition();
    LoadOwnedCars();
}

void Missions::LoadAmmunition() {
    if (!dino) return;
    for (const Firearm& f : kFirearms) {
        if (WeaponBehavior* w = WeaponOf((*dino).*f.weapon)) {
            w->ammo = std::max(0, KeyValueStore::GetInt(f.key));
            // The stored total already includes these rounds, so leaving them in would count them
            // twice.
            w->bulletsLeft = 0;
        }
    }
    if (WeaponBehavior* grenades = WeaponOf(dino->FragGrenade))
        grenades->ammo = KeyValueStore::GetInt(StoreKeys::kGrenadeAmmo);
}

void Missions::LoadOwnedCars() {
    if (!fps) return;
    fps->hummercar = KeyValueStore::GetInt(StoreKeys::kHummerCar);
    fps->buggycar = KeyValueStore::GetInt(StoreKeys::kBuggyCar);
    fps->sedancar = KeyValueStore::GetInt(StoreKeys::kSedanCar);
    fps->classiccar = KeyValueStore::GetInt(StoreKeys::kClassicCar);
    fps->sportcar = KeyValueStore::GetInt(StoreKeys::kSportCar);
    fps->suvcar = KeyValueStore::GetInt(StoreKeys::kSuvCar);
}

// Starts a new cycle. An earlier one that is still preparing notices the higher cycleRun_ after
// its current wait and stops, so a repeated call does not prepare two missions.
void Missions::initmissions() {
    StartRoutine("missions", missions());
}

// Starts a new check loop, which retires the previous one through checkRun_ at that loop's next
// tick.
void Missions::checkmissionsagain() {
    StartRoutine("checkmissions", checkmissions());
}

Routine Missions::delayresetcars() {
    co_await WaitForSeconds(kCarResetDelay);
    for (const Ref<ExplosiveObject>* car : {&buggy, &sedan, &suv, &classic, &hummer, &sport})
        if (*car) (*car)->resetcar();
}

// ---- the mission cycle ----

void Missions::ResetGatesAndPolice() {
    if (!fps) return;
    // checkmissions judges nothing while this is false. That matters because HideMissionObjects
    // zeroes the target counters, which would otherwise read as a destroyed truck, a dead boss or
    // a lost car.
    fps->onthelevelbool = false;
    fps->onlevelactive();
    fps->changeweapon = false;
    fps->invulnerable = true;
    // Ends a check loop left from the previous mission and blanks the objective box. It stays up
    // for the three seconds of waits before the preparation, long enough for a loop that looks
    // once a second to see it.
    fps->initmission = true;
    fps->policefloat = 0.0f;
    fps->policeseecount = 0;
    fps->radiopolice = false;
    fps->policepursuitactive = false;
    fps->policebackupplay = false;
    if (fps->policestar) {
        // The star's fill shows the police level and its parent's image is the frame;
        // delaytextpolice switches the frame on again when a boss mission raises the level.
        if (Image* star = fps->policestar->GetComponent<Image>()) star->SetFillAmount(0.0f);
        if (Transform* frame = fps->policestar->transform()->parent())
            if (Image* image = frame->gameObject()->GetComponent<Image>()) image->SetEnabled(false);
    }
}

void Missions::HideMissionObjects() {
    for (const Ref<GameObject>* target : {&truck, &vip, &flatbedgold, &vanhostages}) SetShown(*target, false);
    if (!fps) return;
    // The counters go to zero together with the objects, so PrepareCarried can add 1 and end at
    // exactly 1 on each new cycle.
    fps->truckobjective = 0;
    fps->flatbedgold = 0;
    fps->vanhostages = 0;
    fps->vip = 0;
}

void Missions::ShowRadio(Id id) {
    SetShown(hackobj, true);
    if (hacktext) hacktext->text = MissionTexts::Get(id);
}

void Missions::HideRadio() {
    if (hacktext) hacktext->text.clear();
    SetShown(hackobj, false);
}

void Missions::SetObjectiveText(const std::string& text) {
    if (objectives) objectives->text = text;
}

// Round robin per type: 1, 2, .. 5, 1, .. starting from what the store last used.
int Missions::NextStartPoint(int type) {
    const Keys key = kPosKeys[type - 1];
    // A stored 2 gives 3, a stored 5 gives 6 and wraps to 1. The choice is written back at once,
    // so a mission that is lost and tried again starts from the next point.
    int point = KeyValueStore::GetInt(key) + 1;
    if (point > kPointsPerGroup || point < 1) point = 1;
    KeyValueStore::SetInt(key, point);
    int* mirrors[4] = {&posmission1, &posmission2, &posmission3, &posmission4};
    *mirrors[type - 1] = point;
    return point;
}

Transform* Missions::StartPoint(int group, int point) const {
    // Null when the player, the group or the point is missing; PlaceAt then logs it and leaves the
    // target where it is.
    if (!fps || !fps->missionienume) return nullptr;
    Transform* groups = fps->missionienume->transform();
    if (group >= groups->childCount()) return nullptr;
    Transform* points = groups->GetChild(group);
    return point < points->childCount() ? points->GetChild(point) : nullptr;
}

void Missions::PlaceAt(GameObject* target, int group, int point) const {
    Transform* at = StartPoint(group, point);
    if (!target) return;
    if (!at) {
        Debug::LogWarning("Missions: start point " + std::to_string(point) + " of group " +
                          std::to_string(group) + " is missing; " + target->name() + " stays where it is");
        return;
    }
    // Each target stands on its point as high as it stood on the ground in the scene.
    const auto stand = standHeights_.find(target);
    // Only the four objects measured in Start have an entry; another target would be set right on
    // the point. With a point at height 10 and a measured 0.7, the object ends at 10.7.
    const float lift = stand == standHeights_.end() ? 0.0f : stand->second;
    target->transform()->SetPosition(at->position() + Vector3(0, lift, 0));
    target->transform()->SetEulerAngles(Vector3::zero);
}

// Shared setup for the gold and prisoner missions, whose target is a car the player has to bring
// home. It does not start the order's pressure: that waits until the objective text sees the car
// found and calls StartPressureOnce.
void Missions::PrepareCarried(GameObject* car, int FPSPlayer::*counter, int type, int group, Id radio) {
    SetShown(car, true);
    // This count is what keeps the mission alive: checkmissions treats a value below 1 as the car
    // being lost.
    if (fps) fps->*counter += 1;
    PlaceAt(car, group, NextStartPoint(type));
    if (car) {
        if (auto* model = car->GetComponent<VCXCarControllerV2>()) {
            // Recorded after PlaceAt, so carpos and carrot hold the new start point and not the
            // place the car was left in before.
            model->carpos = car->transform()->position();
            model->carrot = car->transform()->eulerAngles();
        }
        if (auto* health = car->GetComponent<ExplosiveObject>()) {
            // The same car object serves each mission of its type, so damage from the last one has
            // to be undone here.
            health->hitPoints = health->initialhitpoints;
            if (health->life) health->life->SetFillAmount(1.0f);
        }
        // Found by position, as the ninth child. Adding or moving children of the car model
        // changes which object gets hidden.
        constexpr int kSmokeChild = 8;
        if (car->transform()->childCount() > kSmokeChild)
            car->transform()->GetChild(kSmokeChild)->gameObject()->SetActive(false);
    }
    ShowRadio(radio);
    checkmissionsagain();
}

Routine Missions::missions() {
    // The number is copied into this coroutine and compared after the waits of the preparation.
    // Without it, a cycle started during a wait would let two runs place targets and raise
    // counters together.
    const int run = ++cycleRun_;
    auto stale = [this, run] { return run != cycleRun_; };
    ResetGatesAndPolice();
    inittext = false;
    if (objectives) objectives->gameObject()->SetActive(false);
    if (realmission == 1 && KeyValueStore::GetInt(StoreKeys::kIntroSeen) == 0) {
        // Stored before the first wait, so leaving the game in the middle of the intro still
        // counts as having seen it.
        KeyValueStore::SetInt(StoreKeys::kIntroSeen, 1);
        HideMissionObjects();
        timemission = kFirstMissionTime;
        co_await WaitForSeconds(kBeforeIntro);
        if (stale()) co_return;
        ShowRadio(Id::IntroRadio);
        co_await WaitForSeconds(kIntroRadio);
        if (stale()) co_return;
        ShowRadio(Id::BuyCarRadio);
        co_await WaitForSeconds(kBuyCarRadio);
        if (stale()) co_return;
    }
    if (fps) {
        fps->ordersearch = 0;
        fps->goldfinal = false;
        fps->rescuefinal = false;
        fps->finishmission = false;
        fps->ordercaractive = false;
        fps->copcaractive = false;
    }
    timemission = kMissionTime;
    co_await WaitForSeconds(kMissionReset);
    if (stale()) co_return;
    if (fps) {
        // Cleared a second time so that a value raised during the two-second reset does not carry
        // over into the new mission. The player can be hurt again from here on.
        fps->ordercaractive = false;
        fps->copcaractive = false;
        fps->invulnerable = false;
    }
    HideMissionObjects();
    co_await WaitForSeconds(kBeforePreparation);
    if (stale()) co_return;

    // The preparation.
    if (fps) {
        // Has to be down before the new check loop looks for the first time, or that loop would
        // take it as a restart and end at once.
        fps->initmission = false;
        // Started only while the flag is down; once raised, nothing in this class lowers it, so
        // later cycles skip the five-second delay.
        if (!fps->taxivelocity) StartRoutine("delaytaxivelocity", delaytaxivelocity());
        fps->deadallcops = false;
        fps->changeweapon = false;
    }
    SetShown(hackobj, true);
    if (objectives) objectives->gameObject()->SetActive(true);
    switch (mission) {
        case kVaccineTruck:
            SetShown(truck, true);
            PlaceAt(truck.get(), kTruckGroup, NextStartPoint(kVaccineTruck));
            ShowRadio(Id::VaccineTruckRadio);
            // Truck and boss missions start their pressure timer right away; the carried missions
            // start it only once the car has been found.
            StartRoutine("delaytextpolice", delaytextpolice());
            checkmissionsagain();
            break;
        case kGoldTruck:
            PrepareCarried(flatbedgold.get(), &FPSPlayer::flatbedgold, kGoldTruck, kGoldGroup, Id::GoldRadio);
            break;
        case kBoss:
            SetShown(vip, true);
            PlaceAt(vip.get(), kBossGroup, NextStartPoint(kBoss));
            ShowRadio(Id::BossRadio);
            StartRoutine("delaytextpolice", delaytextpolice());
            checkmissionsagain();
            break;
        case kPrisoners:
            PrepareCarried(vanhostages.get(), &FPSPlayer::vanhostages, kPrisoners, kPrisonersGroup,
                           Id::PrisonersRadio);
            break;
        default:
            break;
    }
    if (mission != kOutbreak) {
        co_await WaitForSeconds(kRadioShown);
        // Past its preparation an older run only closes the radio box, as it always did.
        HideRadio();
        co_return;
    }

    // Must come before any kind is released: a flag left from an earlier outbreak would add a kind
    // to the set that OutbreakWon compares and to the objective list.
    ZeroOutbreak();
    if (fps) fps->sirensound();
    ShowRadio(Id::OutbreakRadio);
    co_await WaitForSeconds(kBeforeRelease);
    if (stale()) co_return;
    HideRadio();
    RestartOutbreakSound();
    SetShown(outbreak, true);
    if (realmission <= kLastSingleOutbreak) {
        // Number 5 gives kind 0, destroyers; 15 gives 15 / 5 - 1 = 2, infernals; 30 gives 5,
        // assassins.
        const int kind = realmission / kOutbreakStep - 1;
        if (kind >= 0 && kind < kOutbreakKinds) ReleaseKind(kind, 1);
        co_await WaitForSeconds(kAfterRelease);
        if (stale()) co_return;
    } else {
        // At 45 this is (45 - 30) / 5 = 3, so destroyers, watchers and infernals come together;
        // from 60 on it stays at all six.
        const int planned = std::min(kOutbreakKinds, (realmission - kLastSingleOutbreak) / kOutbreakStep);
        for (int k = 0; k < planned; ++k) this->*kPlan[k] = 1;
        for (int k = 0; k < kOutbreakKinds; ++k) {
            if (this->*kPlan[k] != 1) continue;
            // Each later kind comes with one fewer. Wins at 30, 35 and 40 bring extranpc from 1 to
            // 4, so outbreak 45 releases 4 destroyers, 3 watchers and 2 infernals.
            ReleaseKind(k, extranpc - k);
            co_await WaitForSeconds(kBetweenKinds);
            if (stale()) co_return;
            ShowOutbreakChild(k, false);
        }
    }
    // One call after the counters and flags of all released kinds are set, not one per kind.
    if (fps) fps->activespawnerinit();
    co_await WaitForSeconds(kSpawnerSettle);
    if (stale()) co_return;
    for (int k = 0; k < kOutbreakKinds; ++k) ShowOutbreakChild(k, false);
    SetShown(outbreak, false);
    // The check starts only now, after the kinds are raised and the spawners have had a second to
    // settle.
    checkmissionsagain();
    co_await WaitForSeconds(kAfterRelease);
    HideRadio();
}

void Missions::ZeroOutbreak() {
    for (int k = 0; k < kOutbreakKinds; ++k) {
        this->*kPlan[k] = 0;
        if (!fps) continue;
        fps->*kKindCounters[k] = 0;
        fps->*kKindFlags[k] = false;
    }
}

void Missions::ReleaseKind(int kind, int count) {
    if (fps) {
        // The counter is what the kills have to bring below 1; the flag marks the kind as part of
        // this outbreak even after its counter reaches zero.
        fps->*kKindCounters[kind] = count;
        fps->*kKindFlags[kind] = true;
    }
    ShowOutbreakChild(kind, true);
}

void Missions::ShowOutbreakChild(int kind, bool shown) const {
    if (outbreak && kind < outbreak->transform()->childCount())
        outbreak->transform()->GetChild(kind)->gameObject()->SetActive(shown);
}

void Missions::RestartOutbreakSound() const {
    AudioSource* sound = outbreak ? outbreak->GetComponent<AudioSource>() : nullptr;
    if (!sound) return;
    sound->SetEnabled(false);
    sound->SetEnabled(true);
    sound->Play();
}

Routine Missions::delaytaxivelocity() {
    co_await WaitForSeconds(kTaxiVelocityDelay);
    if (fps) fps->taxivelocity = true;
}

Routine Missions::delaytextpolice() {
    // Copied before the wait because a win during those 30 seconds reloads `mission` with the next
    // type.
    const int type = mission;
    // For carried missions this routine only handles the radio: StartPressureOnce has already
    // checked the mission number, set the search and woken the spawners.
    if (type == kGoldTruck || type == kPrisoners) {
        co_await WaitForSeconds(kCarriedPressureDelay);
        ShowRadio(Id::OrderComingRadio);
    } else {
        co_await WaitForSeconds(kPressureDelay);
    }
    // Numbers 1 to 4 stay free of pressure. With types in step, the first truck mission to get it
    // is 6 and the first boss mission 8.
    if (fps && realmission > kPressureFrom) {
        if (type == kVaccineTruck) {
            fps->ordersearch = kTruckSearch;
            fps->activespawnerinit();
            ShowRadio(Id::OrderComingRadio);
        } else if (type == kBoss) {
            fps->ordersearch = kBossSearch;
            const float pressure =
                static_cast<float>(KeyValueStore::GetInt(StoreKeys::kRealMission)) * kPolicePerMission;
            // Only raises the level, so a higher one reached during play is kept. At mission 8 a
            // level of 0 becomes 0.1 through the minimum, while 0.09 is already above 0.08 and
            // stays.
            if (fps->policefloat < pressure) {
                fps->policefloat = std::max(pressure, kLeastPolice);
                if (fps->policestar) {
                    if (Transform* frame = fps->policestar->transform()->parent())
                        if (Image* image = frame->gameObject()->GetComponent<Image>())
                            image->SetEnabled(true);
                    if (Image* star = fps->policestar->GetComponent<Image>())
                        star->SetFillAmount(fps->policefloat);
                }
            }
            fps->activespawnerinit();
            ShowRadio(Id::OrderAndPoliceComingRadio);
        }
    }
    co_await WaitForSeconds(kPressureRadio);
    HideRadio();
}

// ---- the checks ----

void Missions::WinBookkeeping(const char* message, bool outbreakWin) {
    Debug::Log(message);
    // Type and number advance together, so type 5 at number 5 becomes type 1 at number 6. Both are
    // stepped from the store's values and not from the fields, which updateinfo() then refreshes.
    int next = KeyValueStore::GetInt(StoreKeys::kMission) + 1;
    if (next > kMissionTypes) next = 1;
    KeyValueStore::SetInt(StoreKeys::kMission, next);
    KeyValueStore::SetInt(StoreKeys::kRealMission, KeyValueStore::GetInt(StoreKeys::kRealMission) + 1);
    KeyValueStore::SetInt(StoreKeys::kInfested, KeyValueStore::GetInt(StoreKeys::kInfested) + 1);
    // From here on `mission` and `realmission` describe the next mission; callers must copy what
    // they still need from the finished one beforehand.
    updateinfo();
    // realmission is already the next number: winning outbreak 25 gives 26 and changes nothing,
    // winning 30 gives 31 and adds one.
    if (outbreakWin && realmission > kGrowingOutbreaksAfter) {
        KeyValueStore::SetInt(StoreKeys::kExtraNpc, KeyValueStore::GetInt(StoreKeys::kExtraNpc) + 1);
        // updateinfo() ran before this step, so the field has to be read again to match the store.
        extranpc = KeyValueStore::GetInt(StoreKeys::kExtraNpc);
    }
}

bool Missions::OutbreakWon(const char*& message) const {
    // An outbreak is won when each raised kind has its counter below 1 and the raised kinds match
    // a row of kOutbreakWins. With destroyers and watchers raised and both at 0, the set is
    // 0b000011 and the third-smallest combined row is not needed: "win all kills 2" is chosen.
    // With nothing raised the set is 0, no row matches, and the outbreak is not won.
    if (!fps) return false;
    unsigned raised = 0;
    for (int k = 0; k < kOutbreakKinds; ++k) {
        if (!(fps->*kKindFlags[k])) continue;
        if (fps->*kKindCounters[k] >= 1) return false;
        raised |= 1u << k;
    }
    for (const OutbreakWin& w : kOutbreakWins) {
        if (w.kinds != raised) continue;
        message = w.message;
        return true;
    }
    return false;
}

void Missions::ShowPanel(GameObject* panel) {
    if (panel) panel->SetActive(true);
}

void Missions::GetPlayerOutOf(GameObject* car) const {
    ExplosiveObject* health = car ? car->GetComponent<ExplosiveObject>() : nullptr;
    // The car's own buttons come first, with this component's as the fallback when the car has
    // none.
    VCXMobileButtons* buttons = health && health->mobile ? health->mobile.get() : mobile.get();
    if (buttons) buttons->down();
}

// The carried mission's end: the player is put out of the delivered car, which then goes.
Routine Missions::DeliverCarried(GameObject* car, bool FPSPlayer::*delivered) {
    // The car is held as a Ref across the waits and tested again before each use.
    Ref<GameObject> carried(car);
    co_await WaitForSeconds(kDeliveryPause);
    if (fps) {
        fps->finishmission = true;
        // Lowered so that the same delivery cannot be counted by a later check.
        fps->*delivered = false;
    }
    // The player has to leave before the car is hidden a second later.
    GetPlayerOutOf(carried.get());
    if (carried) carried->SetTag("Untagged");
    co_await WaitForSeconds(kDeliveryExit);
    SetShown(carried, false);
    ShowPanel(win.get());
    SetObjectiveText("");
}

Routine Missions::checkmissions() {
    const int run = ++checkRun_;
    for (;;) {
        co_await WaitForSeconds(kCheckEvery);
        // Tested straight after the wait, before anything is judged, so two loops cannot both book
        // the same win.
        if (run != checkRun_) co_return;
        breakmission = false;
        if (fps && fps->onthelevelbool) {
            const char* message = nullptr;
            switch (mission) {
                case kVaccineTruck:
                    if (fps->truckobjective < 1) message = "win destroy trucks";
                    break;
                case kBoss:
                    if (fps->vip < 1) message = "win kill vip";
                    break;
                case kGoldTruck:
                case kPrisoners: {
                    // Copied before WinBookkeeping, which already changes `mission` to the next
                    // type; the car and the flag chosen after it depend on this copy.
                    const bool gold = mission == kGoldTruck;
                    // Delivery is tested before loss, so a delivered car wins even if its counter
                    // has dropped below 1 by the same check. Progress is stored before the
                    // delivery sequence begins.
                    if (gold ? fps->goldfinal : fps->rescuefinal) {
                        WinBookkeeping(gold ? "win steal gold" : "win rescue prisoners", false);
                        GameObject* car = gold ? flatbedgold.get() : vanhostages.get();
                        // The delivery finishes inside this check, so the last waits stay in order.
                        co_await DeliverCarried(car, gold ? &FPSPlayer::goldfinal : &FPSPlayer::rescuefinal);
                        co_return;
                    }
                    // A loss writes no progress, so type and number stay and the next cycle sets
                    // up the same mission.
                    if ((gold ? fps->flatbedgold : fps->vanhostages) < 1) {
                        Debug::Log(gold ? "LOSE steal gold" : "LOSE rescue prisoners");
                        if (fps->driving && mobile) mobile->down();
                        ShowPanel(lose2.get());
                        co_return;
                    }
                    break;
                }
                case kOutbreak:
                    if (OutbreakWon(message)) {
                        WinBookkeeping(message, true);
                        ShowPanel(win.get());
                        SetObjectiveText("");
                        co_return;
                    }
                    message = nullptr;
                    break;
                default:
                    break;
            }
            // Common ending for the truck and boss missions; outbreaks and deliveries have already
            // returned above.
            if (message) {
                WinBookkeeping(message, false);
                ShowPanel(win.get());
                SetObjectiveText("");
                co_return;
            }
        }
        // Looked at after the judgement, so a win or loss found in the same tick still counts
        // before a restarting mission ends this loop.
        if (fps && fps->initmission) {
            breakmission = true;
            co_return;
        }
    }
}

// ---- objective box, heads-up line and bursts ----

void Missions::StartPressureOnce() {
    // The objective text is rebuilt every two seconds and calls this each time once the car is
    // found; the flag lets one call per cycle through, and missions() lowers it again.
    if (inittext) return;
    inittext = true;
    if (!fps || realmission <= kPressureFrom) return;
    fps->ordersearch = kCarriedSearch;
    fps->activespawnerinit();
    StartRoutine("delaytextpolice", delaytextpolice());
}

std::string Missions::OutbreakObjective() const {
    // Uses fps without a test, as ObjectiveText does too: objectivemissions, which calls both,
    // skips its turn while fps is null.
    std::string text = "<color=red>" + objectivestring + "</color>\n";
    bool first = true;
    for (int k = 0; k < kOutbreakKinds; ++k) {
        if (!(fps->*kKindFlags[k])) continue;
        if (!first) text += "\n";
        first = false;
        text +=
            killstring + "<color=red>" + std::to_string(fps->*kKindCounters[k]) + "</color>" + kKindNames[k];
    }
    return text;
}

std::string Missions::ObjectiveText() {
    // The "n0" format leaves out decimals and groups the digits, so 1234.4 reads 1,234 in an
    // English culture.
    objectivedistance = "<color=yellow>" + MissionTexts::Get(Id::DistanceWord) + "</color>" +
                        Culture::Format(static_cast<double>(fps->targetdistance), "n0") + "<color=red>\n" +
                        MissionTexts::Get(Id::ObjectiveWord) + "\n</color>";
    switch (mission) {
        case kVaccineTruck:
            return objectivedistance + MissionTexts::Get(Id::DestroyTruckObjective);
        case kGoldTruck:
            if (!fps->flat1) return objectivedistance + MissionTexts::Get(Id::FindGoldObjective);
            // Building this text has a side effect: the first pass after the gold is found also
            // starts the order's search. The prisoner mission does the same below.
            StartPressureOnce();
            return objectivedistance + MissionTexts::Get(Id::HideGoldObjective);
        case kBoss:
            return objectivedistance + MissionTexts::Get(Id::KillBossObjective);
        case kPrisoners:
            if (!fps->van1) return objectivedistance + MissionTexts::Get(Id::FindPrisonersObjective);
            StartPressureOnce();
            return objectivedistance + MissionTexts::Get(Id::RescuePrisonersObjective);
        default:
            return {};
    }
}

Routine Missions::objectivemissions() {
    for (;;) {
        co_await WaitForSeconds(kObjectiveEvery);
        if (!fps) continue;
        if (fps->initmission) {
            SetObjectiveText("");
        } else if (mission == kOutbreak) {
            objectivestring = MissionTexts::Get(Id::ObjectiveWord);
            killstring = MissionTexts::Get(Id::KillWord);
            bool anyRaised = false;
            for (int k = 0; k < kOutbreakKinds; ++k) anyRaised = anyRaised || fps->*kKindFlags[k];
            // Between the reset and the release no kind is raised, and the box keeps its last text
            // instead of showing a heading with no lines under it.
            if (anyRaised) SetObjectiveText(OutbreakObjective());
        } else {
            SetObjectiveText(ObjectiveText());
        }
    }
}

std::string Missions::HeadsUpLine() const {
    const float shown = static_cast<float>(infested) * kInfestedPercent;
    std::string line = MissionTexts::Get(Id::InfestedWord) + Culture::ToString(shown) + "% \n<color=green>" +
                       MissionTexts::Get(Id::MissionWord) + std::to_string(realmission);
    // While a bonus is being shown it takes the place of the money total, so the line keeps its
    // length.
    if (fps && fps->moneytimeon)
        return line + "</color>\n <color=yellow>+" + std::to_string(fps->timemoney) +
               MissionTexts::Get(Id::BonusSuffix) + "</color>";
    return line + "</color>\n <color=orange>" + MissionTexts::Get(Id::MoneyWord) +
           Culture::Format(money, "n0") + "</color>";
}

Routine Missions::delaytime2() {
    for (;;) {
        // Worked out again each second without a lower limit, so a win shortens the pauses that
        // follow; the floor is applied by delayinitzombies.
        infesteddelay = kLongestBurstPause - kBurstPausePerInfested * static_cast<float>(infested);
        co_await WaitForSeconds(kHeadsUpEvery);
        if (!airportinit) {
            SetShown(airport, false);
            airportinit = true;
        }
        const std::string line = HeadsUpLine();
        const bool driving = fps && fps->driving;
        // The line goes to one text while walking and to the other while driving, and the unused
        // one is emptied so that both never show at once.
        if (textmission) textmission->text = driving ? std::string() : line;
        if (textmission2) textmission2->text = driving ? line : std::string();
    }
}

Routine Missions::delayinitzombies() {
    for (;;) {
        // The limit belongs directly before the wait because delaytime2 keeps overwriting the
        // value. At 1000 infested the formula gives 0, and beyond that a negative pause.
        if (infesteddelay < kShortestBurstPause) infesteddelay = kShortestBurstPause;
        co_await WaitForSeconds(infesteddelay);
        if (fps) {
            // Raised before the spawners are woken and lowered after the five-second burst; a
            // pause already running keeps its length even if infesteddelay changes meanwhile.
            fps->zombieson = true;
            fps->activespawnerinit();
        }
        co_await WaitForSeconds(kBurst);
        if (fps) fps->zombieson = false;
    }
}

