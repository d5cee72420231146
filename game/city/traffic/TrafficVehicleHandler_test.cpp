#include "game/city/traffic/TrafficVehicleHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/city/traffic/GenericObject.h"
#include "game/city/traffic/TrafficRigTesting.h"

namespace {

// 25 traffic objects in range of the camera; a visit switches an undecided object on.
class TrafficChunks : public TrafficRig {
  protected:
    void SetUp() override {
        TrafficRig::SetUp();
        for (int i = 0; i < 25; ++i) {
            GameObject* go = GameObject::Create("Object " + std::to_string(i));
            go->transform()->SetPosition({static_cast<float>(i), 0, 10});
            objects.push_back(go->AddComponent<traffic::GenericObject>());
        }
        Frames(1);  // every object registers at its start
        handler->StopAllRoutines();
    }

    // Runs one processing frame and returns the indices it visited.
    std::vector<int> Visit() {
        for (auto* o : objects)
            if (o) o->workingState = GenericObjectBase::cWorkingState::undefined;
        handler->delayon = true;
        handler->Update();
        std::vector<int> visited;
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i] && objects[i]->workingState != GenericObjectBase::cWorkingState::undefined)
                visited.push_back(static_cast<int>(i));
        return visited;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i < to; ++i) r.push_back(i);
        return r;
    }

    std::vector<traffic::GenericObject*> objects;
};

TEST_F(TrafficChunks, TheFirstFrameVisitsAllThenChunksOfTenWrap) {
    ASSERT_EQ(handler->genericObjectList.size(), 25u);
    EXPECT_EQ(Visit(), Range(0, 25));
    EXPECT_EQ(Visit(), Range(10, 20));
    EXPECT_EQ(Visit(), Range(20, 25));
    EXPECT_EQ(Visit(), Range(0, 10));
}

TEST_F(TrafficChunks, NothingIsSwitchedWhileThePlayersGateIsShut) {
    fps->velocity = false;
    EXPECT_TRUE(Visit().empty());
    fps->velocity = true;
    handler->delayon = false;
    handler->Update();
    for (auto* o : objects) EXPECT_EQ(o->workingState, GenericObjectBase::cWorkingState::undefined);
}

// A destroyed object leaves the list at its visit; the one that moves into its place waits a cycle.
TEST_F(TrafficChunks, ADestroyedObjectIsDroppedAndItsSuccessorWaits) {
    Visit();  // the whole list
    Object::Destroy(objects[12]->gameObject());
    handler->delayon = false;
    Frames(1);
    objects[12] = nullptr;
    const std::vector<int> second = Visit();
    EXPECT_EQ(handler->genericObjectList.size(), 24u);
    std::vector<int> expected = Range(10, 20);
    expected.erase(expected.begin() + 2, expected.begin() + 4);  // 12 is gone, 13 moved into its place
    expected.push_back(20);                                      // the chunk now reaches one further
    EXPECT_EQ(second, expected);
}

TEST_F(TrafficRig, TheProcessingWindowIsOpenHalfASecondInEachSecond) {
    Frames(1);
    int open = 0;
    for (int i = 0; i < 4 * kFps; ++i) {
        Frames(1);
        open += handler->delayon ? 1 : 0;
    }
    EXPECT_NEAR(open, 2 * kFps, 2);
}

}  // namespace
