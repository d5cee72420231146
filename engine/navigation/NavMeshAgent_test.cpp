/*
 * Runs navigation agents in a real engine on a small baked floor with a box in the middle, and
 * checks where they end up. The fixture bakes the mesh before each test body; the tests then
 * create agents, give orders and step the engine frame by frame, since planning and walking happen
 * during the steps. Positions are compared with margins because the crowd steers them. Several
 * tests also count warnings, as a misuse should be reported once and not on every call. The last
 * two tests build their own engine to cover scenes where no mesh exists at first.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/navigation/NavigationTestSupport.h"
#include "engine/services/LogCapture.h"

namespace {

// Leaves out height, which the mesh surface and baseOffset decide, not the walk.
float Flat(const Vector3& a, const Vector3& b) {
    return Vector3(a.x - b.x, 0, a.z - b.z).magnitude();
}

class NavMeshAgentTest : public ::testing::Test, public NavFixture {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a mesh.
    void SetUp() override { ASSERT_TRUE(BakeFloor()); }
};

TEST_F(NavMeshAgentTest, ReachesDestinationAroundObstacleAndStops) {
    NavMeshAgent* agent = Agent(Vector3(-6, 0, 0));
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->isOnNavMesh());
    const Vector3 goal(6, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    // SetDestination only asks for the path; it exists after the crowd has been stepped.
    engine.Step(2);
    ASSERT_TRUE(agent->hasPath());
    // Round the box corners at (-2, 4) and (2, 4) the way is about 5.7 + 4 + 5.7 = 15.3 m even for
    // a point without width.
    const float first = agent->remainingDistance();
    // The box is 8 m deep, so the way round is clearly longer than the 12 m straight line.
    EXPECT_GT(first, 13.0f);
    float previous = first;
    bool shrinking = true, crossedBox = false;
    for (int frame = 0; frame < 600; ++frame) {
        engine.Step(1);
        Vector3 p = agent->transform()->position();
        // The box reaches 2 m in x and 4 m in z from the centre. The extra 0.2 stays below the
        // default radius of 0.5, so an agent rounding a corner properly isn't counted.
        if (std::fabs(p.x) < 2.0f + 0.2f && std::fabs(p.z) < 4.0f + 0.2f) crossedBox = true;
        // Sampled every 30 frames with a little slack, so small steering corrections don't count
        // as growth.
        if (frame % 30 == 0) {
            float now = agent->remainingDistance();
            if (now > previous + 0.01f) shrinking = false;
            previous = now;
        }
    }
    EXPECT_TRUE(shrinking);
    EXPECT_FALSE(crossedBox) << "the agent walked through the obstacle";
    EXPECT_LE(Flat(agent->transform()->position(), goal), agent->stoppingDistance + 1e-3f);
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance + 1e-3f);
    EXPECT_LT(agent->velocity().magnitude(), 0.01f) << "stopped at the goal";
    EXPECT_TRUE(agent->hasPath()) << "stopping short keeps the path";
}

TEST_F(NavMeshAgentTest, ArrivingWithoutStoppingDistanceEndsThePath) {
    NavMeshAgent* agent = Agent(Vector3(-8, 0, -8));
    ASSERT_TRUE(agent->SetDestination(Vector3(-8, 0, -4)));
    // Both conditions are needed: hasPath is also false while the path is pending, so the wait
    // would otherwise end before the walk began.
    StepUntil([&] { return !agent->hasPath() && !agent->pathPending(); }, 300);
    EXPECT_LT(Flat(agent->transform()->position(), Vector3(-8, 0, -4)), 0.1f);
    EXPECT_FALSE(agent->hasPath());
    // Exact comparison is fine, as a finished path returns a literal zero.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentTest, PathIsPendingUntilTheCrowdPlansIt) {
    NavMeshAgent* agent = Agent(Vector3(-6, 0, 0));
    ASSERT_TRUE(agent->SetDestination(Vector3(6, 0, 0)));
    // No step has run since the request, so the answer can't be there yet.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    StepUntil([&] { return !agent->pathPending(); }, 10);
    EXPECT_TRUE(agent->hasPath());
    // Takes effect at once, without a step.
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentTest, ChasesATargetThatMovesEveryFrame) {
    NavMeshAgent* agent = Agent(Vector3(-8, 0, -8));
    agent->stoppingDistance = 1.0f;
    Vector3 target(8, 0, -8);
    for (int frame = 0; frame < 600; ++frame) {
        // The target moves about 0.017 m per frame: more than the 0.001 that counts as the same
        // destination, less than the 0.5 that forces a new plan. After 600 frames it is near z =
        // 2, short of the cap at 8.
        target.z = std::min(8.0f, -8.0f + frame * (1.0f / 60.0f));  // walks north at 1 m/s
        agent->SetDestination(target);
        engine.Step(1);
    }
    // Half a metre beyond the stopping distance, as the target is still moving.
    EXPECT_LT(Flat(agent->transform()->position(), target), 1.5f);
}

TEST_F(NavMeshAgentTest, TurnsTowardsItsMotion) {
    NavMeshAgent* agent = Agent(Vector3(-8, 0, -8));
    ASSERT_TRUE(agent->SetDestination(Vector3(8, 0, -8)));  // along +X
    engine.Step(90);
    EXPECT_GT(agent->transform()->forward().x, 0.95f);
    // The way back calls for a half turn, so an agent that still rotated would show it clearly.
    agent->updateRotation = false;
    Quaternion held = agent->transform()->rotation();
    ASSERT_TRUE(agent->SetDestination(Vector3(-8, 0, -8)));
    engine.Step(30);
    EXPECT_LT(Quaternion::Angle(held, agent->transform()->rotation()), 0.01f);
}

TEST_F(NavMeshAgentTest, WarpOffTheMeshLeavesIt) {
    // Created before the agent, so warnings from its creation would be counted too.
    LogCapture log;
    NavMeshAgent* agent = Agent(Vector3(-6, 0, 0));
    ASSERT_TRUE(agent->isOnNavMesh());
    // Returns false because z = 60 is far from the floor, yet the object is still moved there.
    EXPECT_FALSE(agent->Warp(Vector3(0, 0, 60)));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(Vector3(6, 0, 0)));
    EXPECT_EQ(Flat(agent->transform()->position(), Vector3(0, 0, 60)), 0.0f)
        << "the object goes where it was sent";
    // The failed warp and the refused destination share a single warning.
    EXPECT_EQ(log.Count(LogSeverity::Warning), 1u);
    // Back onto the mesh, a little above it: snapped down to the floor.
    EXPECT_TRUE(agent->Warp(Vector3(6, 0.8f, 6)));
    // The same agent can rejoin; leaving the mesh doesn't need a disable and enable.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.15f);
}

TEST_F(NavMeshAgentTest, DisabledAgentLetsCodeMoveItAndEnablingSnapsBack) {
    NavMeshAgent* agent = Agent(Vector3(-6, 0, 0));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    // Placed 1.5 above the floor: an owner writing positions back would pull it down during the
    // steps.
    agent->transform()->SetPosition(Vector3(5, 1.5f, 7));
    engine.Step(5);
    EXPECT_EQ(agent->transform()->position().y, 1.5f) << "nobody owns a disabled agent's object";
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.15f);
    // Only the height is corrected; the spot is on the mesh, so x and z must stay.
    EXPECT_LT(Flat(agent->transform()->position(), Vector3(5, 0, 7)), 0.01f);

    // Too far from the mesh to snap: enabled but off it, with one warning.
    LogCapture log;
    // Disabled first so that enabling runs the placement again from the new position.
    agent->SetEnabled(false);
    agent->transform()->SetPosition(Vector3(40, 0, 0));
    agent->SetEnabled(true);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(log.Count(LogSeverity::Warning), 1u);
}

TEST_F(NavMeshAgentTest, BaseOffsetLiftsTheObjectAboveTheMesh) {
    NavMeshAgent* agent = Agent(Vector3(-6, 0, 0));
    // Changed on a live agent, then disabled and enabled, so that placing is tested with the
    // offset in force: object height 2 stands for mesh height 0.
    agent->baseOffset = 2.0f;
    agent->SetEnabled(false);
    agent->transform()->SetPosition(Vector3(-6, 2.0f, 0));
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().y, 2.0f, 0.15f);
    agent->baseOffset = 3.0f;  // a hovering character bobs up and down by script
    agent->SetDestination(Vector3(-6, 0, 4));
    engine.Step(2);
    // The new offset shows after two steps without placing the agent again.
    EXPECT_NEAR(agent->transform()->position().y, 3.0f, 0.15f);
    EXPECT_NEAR(agent->nextPosition().y, 3.0f, 0.15f);
}

TEST_F(NavMeshAgentTest, StoppedAgentHoldsItsPlaceAndResumes) {
    NavMeshAgent* agent = Agent(Vector3(-8, 0, -8));
    ASSERT_TRUE(agent->SetDestination(Vector3(8, 0, -8)));
    engine.Step(30);
    agent->isStopped = true;
    engine.Step(60);  // time to brake
    Vector3 held = agent->transform()->position();
    // Measured only after braking; the agent may still roll on a little when isStopped is set.
    engine.Step(30);
    EXPECT_LT(Flat(held, agent->transform()->position()), 0.01f);
    // Stopping is a pause, so it can resume without a new SetDestination.
    EXPECT_TRUE(agent->hasPath());
    agent->isStopped = false;
    engine.Step(30);
    EXPECT_GT(Flat(held, agent->transform()->position()), 0.5f);
}

TEST_F(NavMeshAgentTest, TimeScaleZeroFreezesAgents) {
    NavMeshAgent* a = Agent(Vector3(-6, 0, -6), "A");
    // The centres are 0.1 apart while the two default radii add up to 1.0.
    NavMeshAgent* b = Agent(Vector3(-6, 0, -6.1f), "B");  // overlapping: the crowd would push them apart
    ASSERT_TRUE(a->SetDestination(Vector3(6, 0, -6)));
    engine.Step(10);
    Time::SetTimeScale(0.0f);
    // Taken after the scale is set and before any frozen frame, so even one frame of movement
    // would show.
    Vector3 pa = a->transform()->position(), pb = b->transform()->position();
    engine.Step(20);
    EXPECT_EQ(pa, a->transform()->position());
    EXPECT_EQ(pb, b->transform()->position());
    Time::SetTimeScale(1.0f);
    engine.Step(5);
    // Proves that the agent was held by the time scale and hadn't simply finished its walk.
    EXPECT_NE(pa, a->transform()->position());
}

// Two agents walking head-on along the same line.
struct AvoidanceCase {
    // Also used as the suffix of the test name, so it may hold only letters and digits.
    const char* name;
    ObstacleAvoidanceType type;
    // Chooses which of the two opposite distance checks applies.
    bool mayOverlap;
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as the struct;
// failures then show words, not raw bytes.
void PrintTo(const AvoidanceCase& c, std::ostream* os) {
    *os << c.name << " avoidance"
        << (c.mayOverlap ? ", agents may pass through each other" : ", agents keep apart");
}

class NavMeshAgentAvoidance : public NavMeshAgentTest, public ::testing::WithParamInterface<AvoidanceCase> {};

TEST_P(NavMeshAgentAvoidance, HeadOnAgents) {
    // At z = -7 the line passes clear of the box, which ends at z = -4, so the two can only be in
    // each other's way.
    NavMeshAgent* a = Agent(Vector3(-8, 0, -7), "A");
    NavMeshAgent* b = Agent(Vector3(8, 0, -7), "B");
    // Works after creation because the settings are read again every frame.
    for (NavMeshAgent* agent : {a, b}) agent->obstacleAvoidanceType = GetParam().type;
    ASSERT_TRUE(a->SetDestination(Vector3(8, 0, -7)));
    ASSERT_TRUE(b->SetDestination(Vector3(-8, 0, -7)));
    float closest = 1e9f;
    for (int i = 0; i < 400; ++i) {
        engine.Step(1);
        // Keeps the smallest distance over the whole run, since the agents are apart again by the
        // end.
        closest = std::min(closest, Flat(a->transform()->position(), b->transform()->position()));
    }
    const float contact = a->radius + b->radius;
    // With default radii contact is 1.0: without avoidance they must come closer than 0.5, with it
    // they must stay more than 0.9 apart. The slack allows for a slight brush.
    if (GetParam().mayOverlap)
        EXPECT_LT(closest, contact * 0.5f);
    else
        EXPECT_GT(closest, contact * 0.9f);
}

// Each entry runs the same scene under its own name, so a new quality level needs just one more
// line.
INSTANTIATE_TEST_SUITE_P(
    Types, NavMeshAgentAvoidance,
    ::testing::Values(AvoidanceCase{"None", ObstacleAvoidanceType::NoObstacleAvoidance, true},
                      AvoidanceCase{"Low", ObstacleAvoidanceType::LowQualityObstacleAvoidance, false},
                      AvoidanceCase{"High", ObstacleAvoidanceType::HighQualityObstacleAvoidance, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshAgentTest, CrowdRefusesAgentsBeyondCapacityWithOneWarning) {
    // Set before any agent is created, so the limit holds from the first one.
    world.SetMaxAgents(3);
    LogCapture log;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 5; ++i) agents.push_back(Agent(Vector3(-8.0f + i, 0, 8)));
    // Places go in order of creation: the first three get in, the last two are refused.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(agents[i]->isOnNavMesh(), i < 3) << i;
    // Two refusals, one warning.
    EXPECT_EQ(log.Count(LogSeverity::Warning), 1u);
    EXPECT_EQ(world.crowdAgentCount(), 3);
    // Disabled agents leave the crowd and make room.
    agents[0]->SetEnabled(false);
    // Agent 4 was refused earlier; disabling and enabling it registers it again, now that agent 0
    // has left a place.
    agents[4]->SetEnabled(false);
    agents[4]->SetEnabled(true);
    EXPECT_TRUE(agents[4]->isOnNavMesh());
    EXPECT_EQ(world.crowdAgentCount(), 3);
    // So do destroyed ones.
    Object::Destroy(agents[1]->gameObject());
    // The count is read after a step, by which time the destroyed agent has left: 3 becomes 2.
    engine.Step(1);
    EXPECT_EQ(world.crowdAgentCount(), 2);
    agents[3]->SetEnabled(false);
    agents[3]->SetEnabled(true);
    EXPECT_TRUE(agents[3]->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, NonsenseInputIsRefused) {
    LogCapture log;
    NavMeshAgent* agent = Agent(Vector3(-6, 0, 0));
    const Vector3 nan(NAN, 0, 0);
    // The one call here that warns. It returns before changing anything, which is why the agent is
    // still on the mesh afterwards.
    EXPECT_FALSE(agent->Warp(nan));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(nan));
    // Dropped silently, as is the Move below, whose sum with NaN is refused by SetNextPosition.
    agent->SetVelocity(nan);
    agent->Move(nan);
    // Plain public fields can't refuse a value, so bad settings have to be handled where they are
    // read.
    agent->speed = NAN;
    agent->radius = -3.0f;
    ASSERT_TRUE(agent->SetDestination(Vector3(-6, 0, 6)));
    engine.Step(120);
    Vector3 p = agent->transform()->position();
    // One NaN reaching the crowd would spread into the position, so all three components are
    // checked.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_GT(p.z, 1.0f) << "a broken speed falls back to the default";
    EXPECT_EQ(log.Count(LogSeverity::Warning), 1u);
}

TEST_F(NavMeshAgentTest, MovingTheObjectMovesTheAgent) {
    // An agent riding on a moving parent, used only for its desired velocity.
    GameObject* car = GameObject::Create("Car");
    // The parent must be in place before the component is added, as the agent joins the mesh where
    // the object stands.
    car->transform()->SetPosition(Vector3(-8, 0, -8));
    GameObject* navigator = GameObject::Create("Navigator");
    navigator->transform()->SetParent(car->transform(), false);
    auto* agent = navigator->AddComponent<NavMeshAgent>();
    agent->speed = 1.0f;
    ASSERT_TRUE(agent->isOnNavMesh());
    for (int i = 0; i < 60; ++i) {
        car->transform()->SetPosition(Vector3(-8, 0, -8 + i * 0.1f));
        // Undoes what the crowd wrote to the child's position, so the agent follows the car and
        // not its own walk.
        navigator->transform()->SetLocalPosition(Vector3::zero);
        agent->SetDestination(Vector3(8, 0, -8));
        engine.Step(1);
    }
    // The last pass has i = 59, which puts the car at z = -8 + 5.9 = -2.1.
    EXPECT_NEAR(agent->nextPosition().z, -8 + 59 * 0.1f, 0.3f);
    EXPECT_GT(agent->desiredVelocity().x, 0.5f) << "the way to the goal points along +X";
    // A jump far across the mesh is a teleport, not a slide.
    car->transform()->SetPosition(Vector3(8, 0, 8));
    // Resetting the local position brings the child to the car's new place, from where the agent
    // has to catch up in a single step.
    navigator->transform()->SetLocalPosition(Vector3::zero);
    engine.Step(1);
    EXPECT_LT(Flat(agent->nextPosition(), Vector3(8, 0, 8)), 0.2f);
}

TEST_F(NavMeshAgentTest, MoveSlidesAlongTheMeshEdge) {
    NavMeshAgent* agent = Agent(Vector3(-3, 0, 0));  // just west of the box
    agent->Move(Vector3(3, 0, 0));                   // into it
    // The box face is at x = -2, so a centre kept one radius away stands near -2.5; with 0.3 of
    // slack the limit is -2.2.
    EXPECT_LT(agent->transform()->position().x, -2.0f - agent->radius + 0.3f);
    agent->Move(Vector3(0, 0, -20));  // past the floor's edge
    // The floor ends at z = -10, so the full move of 20 must be cut short.
    EXPECT_GT(agent->transform()->position().z, -10.0f);
}

TEST_F(NavMeshAgentTest, DestinationOffTheMeshUsesTheNearestPoint) {
    NavMeshAgent* agent = Agent(Vector3(-8, 0, -8));
    ASSERT_TRUE(agent->SetDestination(Vector3(-8, 0, -100)));  // a flee point far off the floor
    // destination() returns the snapped point, not the request. The margin of 1 covers the strip
    // along the edge that the mesh leaves out.
    EXPECT_NEAR(agent->destination().z, -10.0f, 1.0f);
    StepUntil([&] { return !agent->hasPath() && !agent->pathPending(); }, 300);
    // Compared with the snapped destination, because the requested point can't be reached.
    EXPECT_NEAR(agent->transform()->position().z, agent->destination().z, 0.1f);
}

TEST(NavMeshAgentNoMesh, SceneWithoutMeshLeavesAgentsOff) {
    // Declared before the engine, so it is destroyed after it.
    NavTestFolder folder;
    Engine engine;
    LogCapture log;
    auto* agent = GameObject::Create("Lonely")->AddComponent<NavMeshAgent>();
    // The scene holds only the agent and no floor, so there is nothing to bake a mesh from.
    EXPECT_FALSE(engine.GetModule<NavigationWorld>()->BakeFromScene());
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    engine.Step(3);
    // A scene without a mesh is a normal case and must not fill the log.
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0u);
}

TEST(NavMeshAgentNoMesh, AgentsEnabledBeforeTheBakeArePlacedByIt) {
    NavTestFolder folder;
    Engine engine;
    auto* agent = GameObject::Create("Early")->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->isOnNavMesh());
    // The bake itself picks up agents that are already waiting; no step and no second enable comes
    // in between.
    ASSERT_TRUE(engine.GetModule<NavigationWorld>()->Bake(FloorWithBox(), FastSettings()));
    EXPECT_TRUE(agent->isOnNavMesh());
}

}  // namespace
