/*
 * Checks the activation zone by calling its trigger methods directly with hand-built cars,
 * pedestrians, characters and markers. The fixture supplies a zone in far mode with a player
 * already assigned, and the near-mode tests switch the flag themselves. Several tests change an
 * object by hand between two calls, so that a call which ought to do nothing can be told from one
 * that repeats its work.
 */
#include "game/cars/activatecar.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/city/pedestrians/PedestrianIndividual.h"
#include "game/npc/AI.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/FPSPlayer.h"

namespace {

// The zone and what enters it, each built on an inactive object so that only the zone's own rules run.
class ActivationZone : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* playerObj = GameObject::Create("FPS Player");
        playerObj->SetActive(false);
        fps = playerObj->AddComponent<FPSPlayer>();
        zone = GameObject::Create("Car Zone")->AddComponent<activatecar>();
        // With playerObj assigned, the zone's Start would return at once, so fps has to be set
        // here as well.
        zone->playerObj = playerObj;
        zone->fps = fps;
    }

    // The object is switched off before it is handed out, so components added later never sit on
    // an active object; keep that order.
    static GameObject* Inactive(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go;
    }

    // No test steps it, so trigger events come only from the explicit calls.
    Engine engine;
    FPSPlayer* fps = nullptr;
    activatecar* zone = nullptr;
};

TEST_F(ActivationZone, AParkedCarWakesOnceForSeveralCollidersAndSleepsOnceWhenItLeaves) {
    GameObject* car = GameObject::Create("Car");
    auto* door = car->AddComponent<VCXEnterExitCar>();
    // Children 0 to 5 are the switchable parts, and child 6 is the body that carries the tagged
    // colliders.
    for (int i = 0; i < 7; ++i) {
        GameObject* part = GameObject::Create("Part " + std::to_string(i));
        part->transform()->SetParent(car->transform(), false);
        part->SetActive(false);
    }
    GameObject* body = car->transform()->GetChild(6)->gameObject();
    body->SetActive(true);
    body->SetTag("CarModel");
    // Two colliders on one body bring two enter and two exit calls for the same car.
    auto* a = body->AddComponent<BoxCollider>();
    auto* b = body->AddComponent<BoxCollider>();
    // The flag has to start false, or the zone would take the car as awake already and switch
    // nothing.
    door->activated = false;

    zone->OnTriggerEnter(*a);
    EXPECT_TRUE(door->activated);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(car->transform()->GetChild(i)->gameObject()->activeSelf()) << i;
    // Part 2 serves as a probe: a second switching would turn it back on.
    car->transform()->GetChild(2)->gameObject()->SetActive(false);
    zone->OnTriggerEnter(*b);
    EXPECT_FALSE(car->transform()->GetChild(2)->gameObject()->activeSelf())
        << "the second collider switches nothing";

    // Back on before the exit, so that finding it off afterwards is the exit's doing.
    car->transform()->GetChild(2)->gameObject()->SetActive(true);
    zone->OnTriggerExit(*a);
    EXPECT_FALSE(door->activated);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(car->transform()->GetChild(i)->gameObject()->activeSelf()) << i;
    // The same probe in reverse: the part is on while the car counts as asleep, and a second exit
    // must leave it so.
    car->transform()->GetChild(2)->gameObject()->SetActive(true);
    zone->OnTriggerExit(*b);
    EXPECT_TRUE(car->transform()->GetChild(2)->gameObject()->activeSelf());
    EXPECT_TRUE(body->activeSelf()) << "only the first six children are the car's parts";
}

TEST_F(ActivationZone, APedestrianGetsItsAgentInsideAndStandsIdleWithoutItOutside) {
    GameObject* go = Inactive("Pedestrian");
    go->SetLayer(13);
    auto* collider = go->AddComponent<BoxCollider>();
    auto* agent = go->AddComponent<NavMeshAgent>();
    // Starts disabled so that entering has something to change.
    agent->SetEnabled(false);
    auto* walker = go->AddComponent<PedestrianIndividual>();
    // State and animation both say walking, which lets the exit show that it replaces only the
    // animation.
    walker->state = GenericIndividual::cState::walking;
    walker->actualAnimation = "Walk";
    zone->OnTriggerEnter(*collider);
    EXPECT_TRUE(agent->enabled());
    zone->OnTriggerExit(*collider);
    EXPECT_FALSE(agent->enabled());
    EXPECT_EQ(walker->actualAnimation, "Idle");
    EXPECT_EQ(walker->state, GenericIndividual::cState::walking) << "its state is unchanged";

    // The agent is still off from the exit above, so if it stays off the zone has ignored the
    // object.
    go->SetLayer(0);
    zone->OnTriggerEnter(*collider);
    EXPECT_FALSE(agent->enabled()) << "off the pedestrian layer it is not a pedestrian";
}

TEST_F(ActivationZone, InNearModeACharacterIsMarkedNearAndStopsOnlyWhileThePlayerIsOnFoot) {
    zone->nearplayerbool = true;
    GameObject* go = Inactive("Zombie");
    go->SetTag("NPC");
    auto* collider = go->AddComponent<BoxCollider>();
    auto* ai = go->AddComponent<AI>();
    // The zone stops the agent through this reference and not by a component lookup, so it must be
    // filled in.
    ai->agent = go->AddComponent<NavMeshAgent>();
    // While driving, entry sets only the near flag, and the speed keeps its initial 1.
    fps->driving = true;
    zone->OnTriggerEnter(*collider);
    EXPECT_TRUE(ai->nearplayer);
    EXPECT_FLOAT_EQ(ai->speedAmt, 1.0f);
    EXPECT_FALSE(ai->agent->isStopped);
    zone->OnTriggerExit(*collider);
    EXPECT_FALSE(ai->nearplayer);
    // The same character enters again with the player on foot, and now its speed drops to 0 and
    // its agent stops.
    fps->driving = false;
    zone->OnTriggerEnter(*collider);
    EXPECT_TRUE(ai->nearplayer);
    EXPECT_FLOAT_EQ(ai->speedAmt, 0.0f);
    EXPECT_TRUE(ai->agent->isStopped);

    // The near flag is still true from the last entry, so an exit that reached this character
    // would clear it.
    ai->SetEnabled(false);
    zone->OnTriggerExit(*collider);
    EXPECT_TRUE(ai->nearplayer) << "a switched-off character is left alone";
}

// Expected marker side lengths for one combination of the two size flags.
struct MarkerCase {
    const char* name;
    bool half;
    bool full;
    float inside;
    float outside;
};
// googletest prints parameters with this operator, so a failure shows the case's name.
std::ostream& operator<<(std::ostream& os, const MarkerCase& c) {
    return os << c.name;
}

// WithParamInterface adds the parameter to the existing fixture, where TestWithParam would bring
// in a second Test base.
class MarkerSizes : public ActivationZone, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerSizes, AnObjectiveMarkerShrinksNearThePlayer) {
    const MarkerCase& c = GetParam();
    zone->nearplayerbool = true;
    GameObject* target = Inactive("Target");
    auto* collider = target->AddComponent<BoxCollider>();
    auto* marker = target->AddComponent<ExplosiveObject>();
    // The image lives on its own object, and the target only refers to it, so resizing must follow
    // that reference.
    GameObject* imageObj = Inactive("Marker");
    imageObj->AddComponent<RectTransform>();
    auto* image = imageObj->AddComponent<Image>();
    // 77 matches none of the zone's sizes, which exposes a marker that was left alone.
    image->rectTransform()->SetSizeDelta(Vector2(77, 77));
    marker->objectiveimage = image;
    marker->objectiveimage500 = c.half;
    marker->objectiveimage1000 = c.full;
    zone->OnTriggerEnter(*collider);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(c.inside, c.inside));
    // The exit must set the outside size itself, since the zone does not remember the size before
    // entry.
    zone->OnTriggerExit(*collider);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(c.outside, c.outside));
}

INSTANTIATE_TEST_SUITE_P(Cars, MarkerSizes,
                         ::testing::Values(MarkerCase{"HalfSize", true, false, 250, 500},
                                           MarkerCase{"FullSize", false, true, 500, 1000},
                                           // Both flags: the second size wins.
                                           MarkerCase{"Both", true, true, 500, 1000},
                                           MarkerCase{"NoFlagKeepsItsSize", false, false, 77, 77}),
                         [](const ::testing::TestParamInfo<MarkerCase>& info) {
                             // This becomes part of the test's name, so case names must be unique
                             // and hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
