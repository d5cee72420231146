/*
 * Tests the handler on the shared PedestrianRig: the timing of the processing windows, batches,
 * the pedestrian layer, the scary zone ring, screams and clean-up. The batch tests don't wait for
 * real windows: their fixture stops the delay routine, and Visit opens the window by hand for a
 * single Update. It marks all objects and points beforehand and tells from the marks that are gone
 * which ones the handler reached.
 */
#include "game/city/pedestrians/IndividualHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/city/pedestrians/GenericObject.h"
#include "game/city/pedestrians/PedestrianRigTesting.h"
#include "game/city/pedestrians/ScaryZone.h"

namespace {

TEST_F(PedestrianRig, ProcessingWindowsOpenATenthOfASecondEveryOnePointOneSeconds) {
    StartHandler();
    Frames(1);
    std::vector<int> openFrames;
    // Three whole cycles of 55 frames, 165 in all, of which 3 * 5 = 15 should be open.
    for (int f = 1; f <= 3 * 55; ++f) {
        Frames(1);
        if (handler->delayon) openFrames.push_back(f);
    }
    // 50 frames shut, 5 open, and again: frames 50-54, 105-109, 160-164 after the first.
    ASSERT_EQ(openFrames.size(), 15u);
    EXPECT_EQ(openFrames.front(), 50);
    EXPECT_EQ(openFrames[5], 105);
    EXPECT_EQ(openFrames[10], 160);
}

// 25 generic objects and 25 points: the first pass takes all of both, later passes ten of each.
class HandlerBatches : public PedestrianRig {
  protected:
    void SetUp() override {
        PedestrianRig::SetUp();
        std::vector<Vector3> at;
        for (int i = 0; i < 25; ++i) {
            GameObject* go = GameObject::Create("Object " + std::to_string(i));
            go->transform()->SetPosition({static_cast<float>(i), 0, 10});
            objects.push_back(go->AddComponent<pedestrians::GenericObject>());
            at.push_back({static_cast<float>(i), 0, -5000});
        }
        // Without templates the path links no pool, so these points bring no pedestrians into the
        // object list.
        Path("Path", at, {});
        StartHandler();
        Frames(1);
        // From here on delayon changes only in Visit. The single frame lies within the first shut
        // second, so firstUpdate is still set when a test begins.
        handler->StopAllRoutines();
        // The expected ranges rest on exactly 25 entries in each list; an added half-way point
        // would shift them.
        ASSERT_EQ(handler->genericObjectList.size(), 25u);
        ASSERT_EQ(handler->individualPathPointList.size(), 25u);
    }

    // One processing frame; returns the generic objects and the points it visited.
    std::pair<std::vector<int>, std::vector<int>> Visit() {
        // Both marks are values that handling replaces: an object's state leaves undefined, and a
        // point's box goes from 7 back to size one.
        for (auto* o : objects) o->workingState = GenericObjectBase::cWorkingState::undefined;
        for (auto* p : points) p->GetComponent<BoxCollider>()->size = Vector3(7, 7, 7);
        handler->delayon = true;
        handler->Update();
        handler->delayon = false;
        std::pair<std::vector<int>, std::vector<int>> visited;
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->workingState != GenericObjectBase::cWorkingState::undefined)
                visited.first.push_back(static_cast<int>(i));
        // A visited point's box takes its original size again.
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i]->GetComponent<BoxCollider>()->size == Vector3::one)
                visited.second.push_back(static_cast<int>(i));
        return visited;
    }
    // Half-open like the handler's batches: Range(20, 25) holds 20 to 24.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i < to; ++i) r.push_back(i);
        return r;
    }

    std::vector<pedestrians::GenericObject*> objects;
};

TEST_F(HandlerBatches, TheFirstPassTakesEverythingThenBatchesOfTenWrap) {
    auto v = Visit();
    EXPECT_EQ(v.first, Range(0, 25));
    EXPECT_EQ(v.second, Range(0, 25));
    // The whole-list pass has moved the cursor to 1, so this one starts at 10, not at 0. The third
    // gets the remaining five, and its reach of 30 sends the cursor back to 0.
    v = Visit();
    EXPECT_EQ(v.first, Range(10, 20));
    EXPECT_EQ(v.second, Range(10, 20));
    v = Visit();
    EXPECT_EQ(v.first, Range(20, 25));
    v = Visit();
    EXPECT_EQ(v.first, Range(0, 10));
}

TEST_F(HandlerBatches, ForcingNoBatchesTakesEveryPointButStillTenObjects) {
    // Uses up the whole-list first pass; otherwise all the objects would be visited again and the
    // flag's effect would not show.
    Visit();
    handler->forceNoJumpForGenericObject = true;
    const auto v = Visit();
    EXPECT_EQ(v.first, Range(10, 20));
    EXPECT_EQ(v.second, Range(0, 25));
}

// A batch size below one could never move on: each pass takes the whole list instead.
TEST_F(HandlerBatches, ABatchSizeOfZeroTakesTheWholeList) {
    Visit();
    handler->jumpForGenericObjectCounter = 0;
    handler->jumpForIndividualPathPoint = -3;
    // Several passes show that the cursor stays at 0; the first Visit had left it at 1.
    for (int pass = 0; pass < 3; ++pass) {
        const auto v = Visit();
        EXPECT_EQ(v.first, Range(0, 25));
        EXPECT_EQ(v.second, Range(0, 25));
    }
    EXPECT_EQ(handler->actualGenericObjectCounter, 0);
}

TEST_F(HandlerBatches, OnlyPedestriansArePutOnThePedestrianLayer) {
    GameObject* zoneObj = GameObject::Create("Zone");
    zoneObj->transform()->SetPosition({0, 0, 10});
    zoneObj->AddComponent<pedestrians::ScaryZone>();
    Frames(1);
    // Setting the flag again makes the next pass cover the whole list, so the zone is reached
    // wherever it stands in it.
    handler->firstUpdate = true;
    Visit();
    EXPECT_EQ(zoneObj->layer(), 2) << "a large trigger sphere must not catch weapon and ground rays";
    EXPECT_EQ(objects[0]->gameObject()->layer(), 0);
}

TEST_F(PedestrianRig, AnUnspawnedCopyIsSwitchedOffAndASpawnedOneGoesToThePedestrianLayer) {
    Path("Path", {{0, 0, 0}}, {Template("Walker")});
    Settle();
    for (GenericIndividual* c : Copies()) EXPECT_FALSE(c->gameObject()->activeSelf());
    CameraAt({3, 0, 0});
    handler->delayon = true;
    handler->Update();
    // Update handles objects before points, so a walker spawned by the first call meets the object
    // pass as a spawned one only in the second.
    handler->Update();
    GenericIndividual* walker = points[0]->linkedGenericIndividual.get();
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->gameObject()->layer(), IndividualHandler::kPedestrianLayer);
}

TEST_F(PedestrianRig, TheScaryZoneRingHoldsTwentyTwoZonesAndWraps) {
    handler->createScaryZonesOnIndividualsHit = true;
    // Differs from the default of 22, so the timer check below proves that the setting is used.
    handler->scaryTime = 12.0f;
    StartHandler();
    ASSERT_EQ(handler->scaryZoneList.size(), 22u);
    EXPECT_EQ(handler->scaryZoneList.front()->gameObject()->name(), "ScaryZone_1");
    EXPECT_EQ(handler->scaryZoneList.back()->gameObject()->name(), "ScaryZone_22");
    EXPECT_FALSE(handler->scaryZoneList.front()->gameObject()->activeSelf());
    // 22 throws take the index from 0 through 21 and back to 0, as (21 + 1) % 22 is 0.
    for (int i = 0; i < 22; ++i) handler->ThrowNewScaryZone({static_cast<float>(i), 0, 0});
    EXPECT_EQ(handler->scaryZoneIndex, 0);
    handler->ThrowNewScaryZone({100, 0, 0});
    pedestrians::ScaryZone* first = handler->scaryZoneList.front().get();
    EXPECT_EQ(first->transform()->position(), Vector3(100, 0, 0)) << "the 23rd throw reuses the first zone";
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(handler->scaryZoneTimerList.front(), 12.0f);
    EXPECT_EQ(handler->scaryZoneIndex, 1);
}

TEST_F(PedestrianRig, WithoutTheRingAThrownZoneDoesNothing) {
    StartHandler();
    // Awake built no ring, so the call returns before it touches the index.
    handler->ThrowNewScaryZone({1, 0, 0});
    EXPECT_TRUE(handler->scaryZoneList.empty());
    EXPECT_EQ(handler->scaryZoneIndex, 0);
}

// One source per clip, used in turn; an "other" pedestrian screams as either.
TEST_F(PedestrianRig, ScreamsGoRoundTheSourcesOfTheirGender) {
    // The clips must be there before the handler starts, because Awake creates the sources from
    // them.
    for (int i = 0; i < 3; ++i)
        handler->maleScreamSoundList.emplace_back(World::current().CreateAsset<AudioClip>());
    handler->femaleScreamSoundList.emplace_back(World::current().CreateAsset<AudioClip>());
    StartHandler();
    ASSERT_EQ(handler->maleScreamAudiosourceList.size(), 3u);
    ASSERT_EQ(handler->femaleScreamAudiosourceList.size(), 1u);
    EXPECT_FALSE(handler->maleScreamAudiosourceList[0]->playOnAwake);
    for (int i = 0; i < 4; ++i) handler->PlayScreamSoundByGender(GenericIndividual::cGender::male);
    // Four screams over three sources move the index 1, 2, 0, 1.
    EXPECT_EQ(handler->maleScreamAudiosourceIndex, 1);
    EXPECT_EQ(handler->femaleScreamAudiosourceIndex, 0);
    int male = 0;
    constexpr int kOthers = 2000;
    for (int i = 0; i < kOthers; ++i) {
        const int before = handler->maleScreamAudiosourceIndex;
        handler->PlayScreamSoundByGender(GenericIndividual::cGender::other);
        // With three male sources each male scream changes the index, so a change counts as male.
        // The single female source would show nothing, as its index stays at 0.
        male += handler->maleScreamAudiosourceIndex != before ? 1 : 0;
    }
    // For 2000 even draws the standard deviation is about 0.011, so 0.04 allows more than three of
    // them.
    EXPECT_NEAR(male / double(kOthers), 0.5, 0.04);
}

TEST_F(PedestrianRig, DestroyingTheHandlerClearsItsSingletonAndTheListOfPedestrians) {
    Template("Walker");
    StartHandler();
    // Guards the last check, which would mean nothing if the list had been empty all along.
    ASSERT_FALSE(IndividualHandler::GenericIndividualList.empty());
    Object::Destroy(handlerObj);
    // Gives the destroy a frame to reach OnDestroy.
    Frames(1);
    EXPECT_FALSE(IndividualHandler::Singleton);
    EXPECT_TRUE(IndividualHandler::GenericIndividualList.empty());
}

}  // namespace
