/*
 * Runs the pedestrian system from one scene component. Awake publishes the singleton and builds
 * scary zones and scream sources, then Start launches the delay routine, which opens and shuts
 * delayon. While that flag is set, Update takes one batch of generic objects and one of path
 * points per frame, with a cursor for each list that keeps its place between frames and windows.
 * The pass made while firstUpdate is set takes both lists whole. Screams and thrown zones are
 * served on demand by going round fixed lists, whose indexes are brought back into range before
 * use.
 */
#include "game/city/pedestrians/IndividualHandler.h"

#include <algorithm>
#include <cstddef>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/city/pedestrians/BasicFunctions.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/city/pedestrians/GenericObject.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/city/pedestrians/ScaryZone.h"
#include "game/framework/foundation/BasicDefines.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(IndividualHandler, Behaviour) {
    FIELDS(drawPathsInRealTime, workingDistance, maxPool, maxDensity, noNavMeshHandle, fixedYForIndividuals,
           individualsScaleMultiplier, individualsSpeedMultiplier, createScaryZonesOnIndividualsHit,
           scaryTime, scaryRadious, jumpForGenericObjectCounter, jumpForIndividualPathPoint,
           forceNoJumpForGenericObject, ignorePedestriansCollidersEnabled, pedestrianCollisionsEnabled,
           specialCollisionsMode, maleScreamSoundList, femaleScreamSoundList, maleScreamAudiosourceIndex,
           maleScreamAudiosourceList, femaleScreamAudiosourceIndex, femaleScreamAudiosourceList,
           genericObjectList, individualPathPointList, firstUpdate, actualGenericObjectCounter,
           actualIndividualPathPointCounter, delayon, playerObj3, scaryZoneIndex, scaryZoneList,
           scaryZoneTimerList);
    METHODS(delay, PlayMaleScreamSound, PlayFemaleScreamSound);
}

namespace {

constexpr const char* kScaryZonesContainer = "_SCARY_ZONES";
constexpr int kPercent = 100;
constexpr int kMaleBelow = 50;  // an "other" pedestrian screams as a man below this draw of 0..99

// The batch [J * c, J * (c + 1)) cut at the list's end, or the whole list.
struct Batch {
    size_t begin = 0;
    size_t end = 0;
};

// With 25 entries and a batch size of 10, cursor 2 gives [20, 25): the upper bound 30 is cut to
// 25. A cursor beyond the end gives an empty batch, as both bounds are cut to the count.
Batch BatchOf(size_t count, int jump, int cursor, bool whole) {
    // Negative values become 0 before the cast, because a negative int turned into size_t would be
    // a huge number.
    const size_t j = static_cast<size_t>(std::max(jump, 0));
    // A batch size below 1 could never move on: it takes the whole list.
    if (whole || j == 0) return {0, count};
    const size_t c = static_cast<size_t>(std::max(cursor, 0));
    return {std::min(count, j * c), std::min(count, j * (c + 1))};
}

// The cursor moves on, back to 0 once a batch has reached the list's end.
int NextCursor(int jump, int cursor, size_t count) {
    if (jump <= 0) return 0;
    const int next = cursor + 1;
    const size_t reach = static_cast<size_t>(std::max(jump, 0)) * static_cast<size_t>(next);
    // With 25 entries and batches of 10, cursor 1 moves to 2 (reach 20), and cursor 2 goes back to
    // 0 (reach 30). Using >= rather than > matters at exactly 20 entries: without it an empty
    // batch would follow the second.
    return reach >= count ? 0 : next;
}

}  // namespace

void IndividualHandler::Awake() {
    Singleton = this;
    // This mode overrides the two collision settings, whatever the scene gave them.
    if (specialCollisionsMode) {
        ignorePedestriansCollidersEnabled = false;
        pedestrianCollisionsEnabled = false;
    }
    if (createScaryZonesOnIndividualsHit) CreateScaryZoneRing();
    CreateScreamSources(maleScreamSoundList, maleScreamAudiosourceList);
    CreateScreamSources(femaleScreamSoundList, femaleScreamAudiosourceList);
    // The subclass hook comes last, so an override finds the singleton, the ring and the scream
    // sources in place.
    AwakeExtended();
}

void IndividualHandler::Start() {
    if (!playerObj3) playerObj3 = pedestrians::BasicFunctions::GetPlayerThroughMainCamera();
    StartRoutine("delay", delay());
}

void IndividualHandler::Update() {
    if (!delayon) return;
    HandleGenericObjectBatch();
    HandlePathPointBatch();
    // Cleared after both batches, since both read it: clearing it earlier would cut the first pass
    // over the path points to one batch.
    firstUpdate = false;
}

void IndividualHandler::OnDestroy() {
    // The comparison keeps the singleton intact when another handler has taken it over before this
    // one is destroyed.
    if (Singleton.get() == this) Singleton = nullptr;
    GenericIndividualList.clear();
}

// Endless loop that starts shut, so no batch runs in the first second after Start. Update takes a
// batch on each frame of the open window, so the number of batches per window grows with the frame
// rate.
Routine IndividualHandler::delay() {
    for (;;) {
        delayon = false;
        co_await WaitForSeconds(kWindowShut);
        delayon = true;
        co_await WaitForSeconds(kWindowOpen);
    }
}

void IndividualHandler::PlayScreamSoundByGender(GenericIndividual::cGender gender) {
    switch (gender) {
        case GenericIndividual::cGender::male:
            PlayMaleScreamSound();
            break;
        case GenericIndividual::cGender::female:
            PlayFemaleScreamSound();
            break;
        case GenericIndividual::cGender::other:
            if (Random::Range(0, kPercent) < kMaleBelow)
                PlayMaleScreamSound();
            else
                PlayFemaleScreamSound();
            break;
    }
}

void IndividualHandler::PlayMaleScreamSound() {
    PlayScream(maleScreamSoundList, maleScreamAudiosourceList, maleScreamAudiosourceIndex);
}

void IndividualHandler::PlayFemaleScreamSound() {
    PlayScream(femaleScreamSoundList, femaleScreamAudiosourceList, femaleScreamAudiosourceIndex);
}

void IndividualHandler::ThrowNewScaryZone(Vector3 position) {
    if (!createScaryZonesOnIndividualsHit || scaryZoneList.empty()) return;
    // The index is a registered field and may hold a value that doesn't fit this list, so it is
    // put right before it is used.
    if (scaryZoneIndex < 0 || scaryZoneIndex >= static_cast<int>(scaryZoneList.size())) scaryZoneIndex = 0;
    const size_t i = static_cast<size_t>(scaryZoneIndex);
    if (pedestrians::ScaryZone* zone = scaryZoneList[i].get()) {
        // Moved before it is switched on, so the zone does not become active at its previous
        // place.
        zone->transform()->SetPosition(position);
        zone->gameObject()->SetActive(true);
    }
    if (i < scaryZoneTimerList.size()) scaryZoneTimerList[i] = scaryTime;
    // The ring moves on even if the entry was dead. After the last zone it returns to the first
    // and reuses it, whether or not that zone is still active.
    scaryZoneIndex = (scaryZoneIndex + 1) % static_cast<int>(scaryZoneList.size());
}

GameObject* IndividualHandler::CreateScaryZoneSphere(const std::string& name) {
    GameObject* container = foundation::BasicFunctions::CreateContainerIfNotExists(kScaryZonesContainer);
    GameObject* sphere = GameObject::CreatePrimitive(PrimitiveType::Sphere);
    // Switched off before it is scaled, moved and given its parts, so the half-built sphere takes
    // no part in the scene.
    sphere->SetActive(false);
    sphere->SetName(name);
    sphere->transform()->SetLocalScale(Vector3(scaryRadious, scaryRadious, scaryRadious));
    sphere->transform()->SetPosition(foundation::BasicDefines::TOO_FAR_POSITION);
    sphere->transform()->SetParent(container->transform(), true);
    sphere->AddComponent<pedestrians::ScaryZone>();
    if (Renderer* r = sphere->GetComponent<Renderer>()) r->SetEnabled(false);
    if (Collider* c = sphere->GetComponent<Collider>()) c->isTrigger = true;
    Rigidbody* body = sphere->GetComponent<Rigidbody>();
    if (!body) body = sphere->AddComponent<Rigidbody>();
    // A kinematic body takes part in trigger detection but isn't pushed about by forces or
    // gravity.
    body->isKinematic = true;
    return sphere;
}

// Zones and timers are added in pairs, so one index serves both lists. Names count from 1, so
// index 0 is ScaryZone_1.
void IndividualHandler::CreateScaryZoneRing() {
    for (int i = 1; i <= kScaryZoneCount; ++i) {
        GameObject* sphere = CreateScaryZoneSphere("ScaryZone_" + std::to_string(i));
        scaryZoneList.emplace_back(sphere->GetComponent<pedestrians::ScaryZone>());
        scaryZoneTimerList.push_back(0.0f);
    }
}

// One source per clip sets how many screams can overlap, but ties no source to a clip: PlayScream
// draws the clip at random and takes the sources in turn. Without clips there are no sources, and
// PlayScream returns at once.
void IndividualHandler::CreateScreamSources(const std::vector<Ref<AudioClip>>& clips,
                                            std::vector<Ref<AudioSource>>& sources) {
    for (size_t i = 0; i < clips.size(); ++i) {
        auto* source = gameObject()->AddComponent<AudioSource>();
        source->loop = false;
        source->playOnAwake = false;
        sources.emplace_back(source);
    }
}

void IndividualHandler::PlayScream(const std::vector<Ref<AudioClip>>& clips,
                                   std::vector<Ref<AudioSource>>& sources, int& index) {
    if (sources.empty()) return;
    const int clipCount = static_cast<int>(clips.size());
    // With three clips this draws 0, 1 or 2. The lower limits of 1 and 0 keep the range and the
    // clamp valid for an empty clip list, where the result goes unused.
    const int clip = std::clamp(Random::Range(0, std::max(clipCount, 1)), 0, std::max(clipCount - 1, 0));
    if (index < 0 || index >= static_cast<int>(sources.size())) index = 0;
    if (AudioSource* source = sources[static_cast<size_t>(index)].get()) {
        if (clipCount > 0) source->clip = clips[static_cast<size_t>(clip)];
        // A source that is still playing is cut off, so the new scream starts from its beginning.
        source->Stop();
        source->Play();
    }
    index = (index + 1) % static_cast<int>(sources.size());
}

// Only the pedestrians themselves go to the pedestrian layer: zones and lights keep theirs, so that the
// large invisible trigger spheres never stand in the way of weapon and ground rays.
void IndividualHandler::HandleGenericObjectBatch() {
    const Batch b = BatchOf(genericObjectList.size(), jumpForGenericObjectCounter, actualGenericObjectCounter,
                            firstUpdate);
    // The live size is tested as well as b.end, because erasing dead entries shortens the list
    // while the batch keeps its bounds.
    for (size_t i = b.begin; i < b.end && i < genericObjectList.size(); ++i) {
        pedestrians::GenericObject* object = genericObjectList[i].get();
        if (!object) {
            // The entry that moves into this place waits for a later pass.
            genericObjectList.erase(genericObjectList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        object->HandleWorkingState();
        if (dynamic_cast<GenericIndividual*>(object)) object->gameObject()->SetLayer(kPedestrianLayer);
    }
    // Uses the size left after erasing. The whole-list first pass moves the cursor from 0 to 1
    // too, so with batches of 10 the next pass begins at entry 10.
    actualGenericObjectCounter =
        NextCursor(jumpForGenericObjectCounter, actualGenericObjectCounter, genericObjectList.size());
}

void IndividualHandler::HandlePathPointBatch() {
    // forceNoJumpForGenericObject widens the batch of path points here; the generic objects stay
    // in batches.
    const Batch b = BatchOf(individualPathPointList.size(), jumpForIndividualPathPoint,
                            actualIndividualPathPointCounter, firstUpdate || forceNoJumpForGenericObject);
    for (size_t i = b.begin; i < b.end && i < individualPathPointList.size(); ++i) {
        if (IndividualPathPoint* point = individualPathPointList[i].get()) {
            point->HandlePool(false);
        } else {
            individualPathPointList.erase(individualPathPointList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    actualIndividualPathPointCounter = NextCursor(
        jumpForIndividualPathPoint, actualIndividualPathPointCounter, individualPathPointList.size());
}
