// Showrooms: one model shown at a time, stepped by key or button with wrap-around, and spinning wheels.
#include "game/framework/showroom/ShowSelection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "game/framework/showroom/BuildingsShowHandler.h"
#include "game/framework/showroom/CharactersShowHandler.h"
#include "game/framework/showroom/FurnitureShowHandler.h"
#include "game/framework/showroom/MilitaryVehiclesShowHandler.h"
#include "game/framework/showroom/Rotator.h"
#include "game/framework/showroom/ShowroomScenes.h"
#include "game/framework/showroom/carpack/CarShowHandler.h"
#include "game/framework/showroom/sportscarpack/CarShowHandler.h"

namespace {

using List = showroom::ShowSelection::List;

// How a row reaches its handler's list, index and buttons.
struct Room {
    // Names the scene to build and also the test's suffix.
    std::string kind;
    std::function<const List&()> models;
    std::function<int()> index;
    std::function<void()> left, right;
};

// Builds a row from member pointers. The handler is looked up on each call rather than here,
// because rows are made before a fixture has built its scene.
template <class H, class L, class I>
Room RoomOf(std::string kind, L list, I index) {
    // The stated return type keeps this a reference to the handler's own list; a deduced one would
    // return a copy.
    return {kind, [list]() -> const List& { return Object::FindObjectOfType<H>()->*list; },
            [index] { return Object::FindObjectOfType<H>()->*index; },
            [] { Object::FindObjectOfType<H>()->GoToLeft(); },
            [] { Object::FindObjectOfType<H>()->GoToRight(); }};
}

// GoogleTest finds this by argument lookup and prints the kind in its messages instead of the raw
// bytes.
void PrintTo(const Room& r, std::ostream* os) {
    *os << r.kind;
}

// Runs each test once per room, on the real scene and through whole engine frames, so starting,
// input and stepping are covered together.
class Showroom : public ::testing::TestWithParam<Room> {
  protected:
    void SetUp() override {
        // Scripted input is shared between tests, so it is reset both before and after each one.
        Input::Reset();
        std::vector<GameObject*> roots;
        // A fatal failure here skips the test body, which would otherwise look for a handler that
        // does not exist.
        ASSERT_TRUE(ShowroomScenes::Build(GetParam().kind, roots));
        // The first frame starts the handler, which fills its list and shows one model.
        engine.Step(1);
    }
    void TearDown() override { Input::Reset(); }

    // Holds the key for one frame and releases it for another, so that pressing the same key again
    // counts as a new press.
    void Press(KeyCode key) {
        Input::SetScriptedKey(key, true);
        engine.Step(1);
        Input::SetScriptedKey(key, false);
        engine.Step(1);
    }
    // The action only raises a flag; the frame after it does the move.
    void Button(const std::function<void()>& action) {
        action();
        engine.Step(1);
    }
    // The positions of the models that are showing.
    std::vector<int> Shown() const {
        // Collects all showing models, so comparing with a one-element list proves both which
        // model shows and that no other does.
        std::vector<int> shown;
        const List& models = GetParam().models();
        for (size_t i = 0; i < models.size(); ++i)
            if (models[i]->gameObject()->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }

    // Constructed with the fixture, hence already there when SetUp builds the scene.
    Engine engine;
};

TEST_P(Showroom, ShowsTheFirstModelAlone) {
    // With a single model, a step could not be told from standing still.
    ASSERT_GE(GetParam().models().size(), 2u);
    EXPECT_EQ(Shown(), std::vector<int>{0});
}

TEST_P(Showroom, LeftOnTheFirstShowsTheLastAndRightWrapsBackByKey) {
    // In the military room, with five models, last is 4: A takes 0 to -1 and wraps to 4, D takes 4
    // to 5 and wraps to 0, and the second D reaches 1.
    const int last = static_cast<int>(GetParam().models().size()) - 1;
    Press(KeyCode::A);
    EXPECT_EQ(Shown(), std::vector<int>{last});
    EXPECT_EQ(GetParam().index(), last);
    Press(KeyCode::D);
    EXPECT_EQ(Shown(), std::vector<int>{0});
    Press(KeyCode::D);
    EXPECT_EQ(Shown(), std::vector<int>{1});
}

TEST_P(Showroom, TheButtonsStepOnePlaceAcrossTheWrapToo) {
    const int last = static_cast<int>(GetParam().models().size()) - 1;
    Button(GetParam().left);
    EXPECT_EQ(Shown(), std::vector<int>{last});
    Button(GetParam().right);
    EXPECT_EQ(Shown(), std::vector<int>{0});
}

TEST_P(Showroom, LeftAndRightInOneFrameCancelOut) {
    // Starting from 1 makes each half visible: every room has at least three models, so left alone
    // would end on 0 and right alone on 2.
    Press(KeyCode::D);
    GetParam().left();
    GetParam().right();
    engine.Step(1);
    EXPECT_EQ(Shown(), std::vector<int>{1});
}

// Each kind must be one that ShowroomScenes::Build knows, and must be unique and free of spaces or
// punctuation, because it becomes part of the test name.
INSTANTIATE_TEST_SUITE_P(
    EveryHandler, Showroom,
    ::testing::Values(
        RoomOf<MilitaryVehiclesShowHandler>("military", &MilitaryVehiclesShowHandler::VehicleList,
                                            &MilitaryVehiclesShowHandler::actualVehicleIndex),
        RoomOf<showroom_carpack::CarShowHandler>("cars", &showroom_carpack::CarShowHandler::VehicleList,
                                                 &showroom_carpack::CarShowHandler::actualVehicleIndex),
        RoomOf<showroom_sportscarpack::CarShowHandler>(
            "sportscars", &showroom_sportscarpack::CarShowHandler::VehicleList,
            &showroom_sportscarpack::CarShowHandler::actualVehicleIndex),
        RoomOf<CharactersShowHandler>("characters", &CharactersShowHandler::CharacterList,
                                      &CharactersShowHandler::actualCharacterIndex),
        RoomOf<BuildingsShowHandler>("buildings", &BuildingsShowHandler::CharacterList,
                                     &BuildingsShowHandler::actualCharacterIndex),
        RoomOf<FurnitureShowHandler>("furniture", &FurnitureShowHandler::finalFurnitureList,
                                     &FurnitureShowHandler::actualFurnitureIndex)),
    [](const ::testing::TestParamInfo<Room>& info) { return info.param.kind; });

// ---- the pieces on their own ----

class ShowPieces : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    // A null parent leaves the object at the top level.
    static GameObject* Child(const char* name, GameObject* parent) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    Engine engine;
};

TEST_F(ShowPieces, TheModelsComeInContainerOrderThenChildOrder) {
    GameObject* a = Child("A", nullptr);
    GameObject* b = Child("B", nullptr);
    // Made before A's children, so creation order cannot be mistaken for container order.
    Transform* b1 = Child("b1", b)->transform();
    Transform* a1 = Child("a1", a)->transform();
    Transform* a2 = Child("a2", a)->transform();
    // A grandchild, which must stay out of the list since only direct children count.
    Child("deeper", a1->gameObject());
    List models;
    // The null between the two containers checks that a gap is skipped and does not end the
    // gathering.
    showroom::ShowSelection::Collect({a->transform(), nullptr, b->transform()}, models);
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(models[0].get(), a1);
    EXPECT_EQ(models[1].get(), a2);
    EXPECT_EQ(models[2].get(), b1);
}

TEST_F(ShowPieces, AnEmptyListShowsNothingAndTheStepDoesNothingElse) {
    List none;
    int index = 0;
    bool left = true, right = false;
    showroom::ShowSelection::Step(index, left, right, none);
    // The flag is used up even though the step returns early.
    EXPECT_FALSE(left);
    EXPECT_EQ(index, -1);  // moved, but there is nothing to wrap onto or show
}

TEST_F(ShowPieces, TheSearchByNameIsDepthFirstAndTakesTheFirstFound) {
    GameObject* car = Child("Car", nullptr);
    GameObject* body = Child("Body", car);
    // Lies under the first child, so a depth-first search meets it before the direct child of the
    // same name; a breadth-first one would return the other.
    GameObject* deep = Child("Wheel_back_L", body);
    Child("Wheel_back_L", car);
    EXPECT_EQ(showroom::ShowSelection::GetTransformInChildsByName(car->transform(), "Wheel_back_L"),
              deep->transform());
    EXPECT_EQ(showroom::ShowSelection::GetTransformInChildsByName(car->transform(), "Car"), car->transform());
    // Differs only in case, which is enough for no match.
    EXPECT_EQ(showroom::ShowSelection::GetTransformInChildsByName(car->transform(), "wheel_back_l"), nullptr);
}

TEST_F(ShowPieces, AWheelThatHadASpinnerGetsASecondAndOnlyTheFirstTurns) {
    GameObject* car = Child("Car", nullptr);
    GameObject* wheel = Child("Wheel_front_R", car);
    wheel->AddComponent<showroom::Rotator>();
    // The car has just one of the four wheel names; the other three searches find nothing and add
    // nothing.
    showroom::ShowSelection::SpinWheels({car->transform()});
    const auto spinners = wheel->GetComponents<showroom::Rotator>();
    ASSERT_EQ(spinners.size(), 2u);
    EXPECT_EQ(spinners[0]->rotationVector, Vector3(-2000, 0, 0));
    // The added spinner keeps its zero vector and so contributes no turn.
    EXPECT_EQ(spinners[1]->rotationVector, Vector3::zero);
}

TEST_F(ShowPieces, ASpinnerTurnsItsObjectAboutItsOwnAxes) {
    GameObject* go = Child("Wheel", nullptr);
    // The yaw makes the object's own axes differ from the world's; without it, turning about
    // either z would look the same.
    go->transform()->SetEulerAngles({0, 90, 0});
    go->AddComponent<showroom::Rotator>()->rotationVector = Vector3(0, 0, 30);
    engine.Step(1);
    const float dt = Time::deltaTime();
    // Its own z is world x after the yaw: the turn tips its up towards world z, not x.
    const Vector3 up = go->transform()->up();
    // A turn about a level axis leaves the cosine in up.y and moves the sine sideways. For a frame
    // of 0.02 s the turn is 0.6 degrees, giving about 0.99995 and 0.0105, so the sideways part is
    // what shows the motion.
    EXPECT_NEAR(up.y, std::cos(30 * dt * Mathf::Deg2Rad), 1e-3f);
    // Only the size is compared, so the test does not depend on which way a positive angle turns.
    EXPECT_NEAR(std::abs(up.z), std::sin(30 * dt * Mathf::Deg2Rad), 1e-3f);
    EXPECT_NEAR(up.x, 0.0f, 1e-3f);
}

}  // namespace
