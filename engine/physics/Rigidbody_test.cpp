/*
 * Drives rigid bodies through a whole engine and checks the motion that results, with expected
 * values worked out from mechanics and not from recorded runs. A test builds an engine first, then
 * objects, then advances with engine.Step, and reads positions and velocities back through the
 * transform or the body. Many tests run one step before they push a body, so that it is already
 * simulated with its settings. Table-driven tests build a new engine for each case, which keeps
 * one case's bodies out of the next.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/LogCapture.h"

namespace {

// Makes each frame 0.02 s long, so a frame holds one physics step and Step(50) covers one second.
// The timings worked out in the tests rest on this.
EngineOptions OneStepPerFrame() {
    EngineOptions o;
    o.simulatedFps = 50.0f;
    return o;
}

// `y` is the height of the top surface: the slab is 1 thick, so its centre sits 0.5 lower. It gets
// no Rigidbody and therefore stays put.
GameObject* MakeGround(float y = 0.0f) {
    GameObject* g = GameObject::Create("Ground");
    g->transform()->SetPosition({0, y - 0.5f, 0});
    g->AddComponent<BoxCollider>()->size = {200, 1, 200};
    return g;
}

// The body keeps its defaults (mass 1, gravity on, no linear drag). Tests that need other values
// set them on the returned pointer before the first step.
Rigidbody* MakeBox(const Vector3& at, const Vector3& size = Vector3::one) {
    GameObject* go = GameObject::Create("Box");
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>()->size = size;
    return go->AddComponent<Rigidbody>();
}

TEST(Rigidbody, FallsAndComesToRestOnTheGround) {
    Engine engine(OneStepPerFrame());
    MakeGround();
    Rigidbody* body = MakeBox({0, 3, 0});
    // The box falls 2.5 m to its resting height, which takes about 0.71 s. Two seconds leave more
    // than a second for it to settle.
    engine.Step(100);
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.05f);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
}

TEST(Rigidbody, FreeFallFollowsGravity) {
    Engine engine(OneStepPerFrame());
    Rigidbody* body = MakeBox({0, 100, 0});
    engine.Step(50);  // one second
    EXPECT_NEAR(body->velocity().y, -9.81f, 0.05f);
    // The tolerance leaves room for stepwise integration. Updating velocity before position gives
    // a drop of 9.81 × 0.02² × (1 + ... + 50) ≈ 5.00 m, against the exact 4.905 m.
    EXPECT_NEAR(body->transform()->position().y, 100.0f - 0.5f * 9.81f, 0.3f);
}

struct ModeCase {
    ForceMode mode;
    float mass;
    float expectedSpeed;  // after one step of 0.02 s, force 10 along X
};

TEST(Rigidbody, ForceModesScaleByMassAndTime) {
    // The same push of 10 on a mass of 2 gives 0.1, 0.2, 5 and 10 m/s. The four results all
    // differ, so a mode that wrongly used or skipped mass or time would show up.
    const ModeCase cases[] = {
        {ForceMode::Force, 2.0f, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 2.0f, 10.0f * 0.02f},
        {ForceMode::Impulse, 2.0f, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 2.0f, 10.0f},
    };
    for (const ModeCase& c : cases) {
        Engine engine(OneStepPerFrame());
        Rigidbody* body = MakeBox({0, 10, 0});
        body->useGravity = false;
        body->mass = c.mass;
        // The push comes after a step with the new mass and with gravity off. The speed read after
        // the second step is then the effect of the push alone.
        engine.Step(1);
        body->AddForce({10, 0, 0}, c.mode);
        engine.Step(1);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
    }
}

struct ConstraintCase {
    int bits;
    bool movesX, movesY, turns;
};

TEST(Rigidbody, ConstraintBitsFreezeTheirAxes) {
    // The bits are the integers that scene files store. For example, 116 is 4 + 112, so the box
    // may still move along X but neither falls nor turns.
    const ConstraintCase cases[] = {
        {0, true, true, true},    {2, false, true, true},    {4, true, false, true},
        {112, true, true, false}, {116, true, false, false}, {126, false, false, false},
    };
    for (const ConstraintCase& c : cases) {
        Engine engine(OneStepPerFrame());
        Rigidbody* body = MakeBox({0, 10, 0});
        body->constraints = static_cast<RigidbodyConstraints>(c.bits);
        engine.Step(1);
        // VelocityChange keeps mass and inertia out of the sums. In 0.2 s a free box moves about 1
        // m along X, falls about 0.2 m and turns roughly 57° less a little angular drag, well past
        // the thresholds below.
        body->AddForce({5, 0, 0}, ForceMode::VelocityChange);
        body->AddTorque({0, 0, 5}, ForceMode::VelocityChange);
        engine.Step(10);
        Vector3 p = body->transform()->position();
        // Comparing the two booleans checks both directions: a frozen axis must hold still, and a
        // free one must really move.
        EXPECT_EQ(std::abs(p.x) > 0.1f, c.movesX) << c.bits;
        EXPECT_EQ(p.y < 9.9f, c.movesY) << c.bits;
        EXPECT_EQ(Quaternion::Angle(body->transform()->rotation(), Quaternion::identity) > 1.0f, c.turns)
            << c.bits;
    }
}

TEST(Rigidbody, ExplosionForceFallsOffWithDistance) {
    Engine engine(OneStepPerFrame());
    // The boxes sit 2, 6 and 12 from the blast at the origin's column, with a radius of 10.
    // Distance counts to the box's centre, so the expected speeds are 10 × 0.8 = 8, 10 × 0.4 = 4
    // and nothing.
    Rigidbody* near = MakeBox({2, 10, 0});
    Rigidbody* far = MakeBox({6, 10, 0});
    Rigidbody* outside = MakeBox({12, 10, 0});
    for (Rigidbody* b : {near, far, outside}) b->useGravity = false;
    engine.Step(1);
    for (Rigidbody* b : {near, far, outside})
        b->AddExplosionForce(10.0f, {0, 10, 0}, 10.0f, 0.0f, ForceMode::VelocityChange);
    engine.Step(1);
    EXPECT_NEAR(near->velocity().x, 10.0f * (1.0f - 0.2f), 0.05f);
    EXPECT_NEAR(far->velocity().x, 10.0f * (1.0f - 0.6f), 0.05f);
    // An exact comparison is fine here: beyond the radius no push is added at all, and without
    // gravity nothing else can move the box.
    EXPECT_EQ(outside->velocity().x, 0.0f);
}

TEST(Rigidbody, UpwardsModifierLiftsTheBlast) {
    Engine engine(OneStepPerFrame());
    Rigidbody* body = MakeBox({3, 10, 0});
    body->useGravity = false;
    engine.Step(1);
    // With a modifier of 3 the direction runs from (0, 7, 0) to the box at (3, 10, 0), which is
    // 45° upwards. With a modifier of 0 the push would be purely sideways and the box would gain
    // no height.
    body->AddExplosionForce(10.0f, {0, 10, 0}, 10.0f, 3.0f, ForceMode::VelocityChange);
    engine.Step(1);
    EXPECT_GT(body->velocity().y, 1.0f);
}

struct CombineCase {
    PhysicMaterialCombine mode;
    float boxFriction, groundFriction;
    bool slides;
};

// A box on a 30° slope slides when the combined friction is below tan 30° ≈ 0.58.
TEST(Rigidbody, FrictionCombineModesDecideWhetherABoxSlides) {
    // The trailing numbers are the combined friction. Only the box's material is given a combine
    // mode, while the slope keeps its default, so the outcomes depend on the box's mode being the
    // one that decides.
    const CombineCase cases[] = {
        {PhysicMaterialCombine::Average, 0.0f, 0.6f, true},    // 0.3
        {PhysicMaterialCombine::Maximum, 0.0f, 1.0f, false},   // 1
        {PhysicMaterialCombine::Minimum, 0.2f, 1.0f, true},    // 0.2
        {PhysicMaterialCombine::Multiply, 0.9f, 0.9f, false},  // 0.81
        {PhysicMaterialCombine::Multiply, 0.3f, 0.9f, true},   // 0.27
    };
    for (const CombineCase& c : cases) {
        Engine engine(OneStepPerFrame());
        GameObject* slope = GameObject::Create("Slope");
        slope->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
        auto* slopeCollider = slope->AddComponent<BoxCollider>();
        slopeCollider->size = {40, 1, 40};
        auto* groundMat = World::current().CreateAsset<PhysicMaterial>();
        groundMat->dynamicFriction = groundMat->staticFriction = c.groundFriction;
        slopeCollider->material = groundMat;
        Quaternion tilt = Quaternion::Euler(0, 0, 30);
        // The two half thicknesses add up to 1, and the extra 0.01 starts the box just clear of
        // the slope. Rotating the offset by the tilt places it along the slope's normal.
        Rigidbody* box = MakeBox(tilt * Vector3(0, 1.01f, 0));
        box->transform()->SetRotation(tilt);
        auto* boxMat = World::current().CreateAsset<PhysicMaterial>();
        boxMat->dynamicFriction = boxMat->staticFriction = c.boxFriction;
        boxMat->frictionCombine = c.mode;
        box->GetComponent<BoxCollider>()->material = boxMat;
        Vector3 start = box->transform()->position();
        engine.Step(50);
        float moved = Vector3::Distance(box->transform()->position(), start);
        // Half a metre separates the outcomes clearly. The slowest slider, at friction 0.3,
        // accelerates at 9.81 × (sin 30° - 0.3 × cos 30°) ≈ 2.4 m/s² and covers about 1.2 m in the
        // second.
        EXPECT_EQ(moved > 0.5f, c.slides) << static_cast<int>(c.mode) << " moved " << moved;
    }
}

TEST(Rigidbody, CombineModeSwitchedAtRunTimeTakesEffect) {
    Engine engine(OneStepPerFrame());
    GameObject* slope = GameObject::Create("Slope");
    Quaternion tilt = Quaternion::Euler(0, 0, 30);
    slope->transform()->SetRotation(tilt);
    auto* ground = slope->AddComponent<BoxCollider>();
    ground->size = {40, 1, 40};
    auto* groundMat = World::current().CreateAsset<PhysicMaterial>();
    groundMat->dynamicFriction = 1.0f;
    ground->material = groundMat;
    Rigidbody* box = MakeBox(tilt * Vector3(0, 1.01f, 0));
    box->transform()->SetRotation(tilt);
    auto* mat = World::current().CreateAsset<PhysicMaterial>();
    mat->dynamicFriction = 0.0f;
    // Maximum of 0 and 1 is 1, enough to hold the box on the slope during the first half second.
    mat->frictionCombine = PhysicMaterialCombine::Maximum;
    box->GetComponent<BoxCollider>()->material = mat;
    engine.Step(25);
    Vector3 held = box->transform()->position();
    // The material is edited in place and not assigned again, so the change has to reach a contact
    // that already exists. Minimum gives friction 0, and the box then slides about 0.5 × 4.9 ×
    // 0.5² ≈ 0.6 m in the remaining half second.
    mat->frictionCombine = PhysicMaterialCombine::Minimum;
    engine.Step(25);
    EXPECT_GT(Vector3::Distance(box->transform()->position(), held), 0.5f);
}

TEST(Rigidbody, NonFiniteInputIsIgnoredWithOneWarning) {
    Engine engine(OneStepPerFrame());
    Rigidbody* body = MakeBox({0, 10, 0});
    engine.Step(1);
    // Capturing starts after the first step, so only messages caused by the bad input are counted.
    LogCapture capture;
    float nan = std::numeric_limits<float>::quiet_NaN();
    body->AddForce({nan, 0, 0});
    body->AddForce({0, nan, 0}, ForceMode::Impulse);
    // One NaN component is enough to make a vector unusable. This is the third bad call on the
    // same body, and the warning count must still be one because the body warns once, whichever
    // method was called.
    body->SetVelocity({nan, 1, 1});
    engine.Step(5);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
    EXPECT_TRUE(std::isfinite(body->transform()->position().x));
    EXPECT_TRUE(std::isfinite(body->velocity().y));
}

TEST(Rigidbody, NonPositiveMassWarnsAndStillSimulates) {
    Engine engine(OneStepPerFrame());
    // The capture exists before the body does, so a warning is caught whether it comes at creation
    // or in a later step.
    LogCapture capture;
    Rigidbody* body = MakeBox({0, 10, 0});
    body->mass = -3.0f;
    engine.Step(10);
    EXPECT_GE(capture.Count(LogSeverity::Warning), 1u);
    // Falling shows that the body still takes part in the simulation, and that a negative mass has
    // not turned gravity round.
    EXPECT_LT(body->transform()->position().y, 10.0f);
    EXPECT_TRUE(std::isfinite(body->transform()->position().y));
}

TEST(Rigidbody, CentreOfMassMovesWithoutMovingTheObject) {
    Engine engine(OneStepPerFrame());
    Rigidbody* body = MakeBox({0, 10, 0}, {2, 1, 4});
    body->useGravity = false;
    engine.Step(1);
    body->SetCenterOfMass({0, -0.5f, 1});
    // Read before the next step: the new centre must be visible as soon as it is set. The body is
    // at z = 0 and unrotated, so the local offset of 1 is also the world value.
    EXPECT_NEAR(body->worldCenterOfMass().z, 1.0f, 1e-4f);
    engine.Step(5);
    // Bullet places a body's origin at its centre of mass, so moving that centre shifts the Bullet
    // body relative to the object. The transform must not show that shift.
    EXPECT_NEAR(body->transform()->position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(body->transform()->position().z, 0.0f, 1e-4f);
    // A push at the old centre now turns the body.
    body->AddForceAtPosition({0, 1, 0}, body->transform()->position(), ForceMode::Impulse);
    engine.Step(1);
    EXPECT_GT(body->angularVelocity().magnitude(), 0.01f);
}

TEST(Rigidbody, ResettingTheCentreOfMassGoesBackToTheShapesCentre) {
    Engine engine(OneStepPerFrame());
    Rigidbody* body = MakeBox({0, 10, 0});
    body->useGravity = false;
    GameObject* weight = GameObject::Create("Weight");
    // The weight has no body of its own, so its box joins the parent's compound shape and pulls
    // the automatic centre of mass towards it.
    weight->transform()->SetParent(body->transform(), false);
    weight->transform()->SetLocalPosition({2, 0, 0});
    weight->AddComponent<BoxCollider>();
    engine.Step(1);
    ASSERT_NEAR(body->centerOfMass().x, 1.0f, 1e-4f);  // halfway between two equal boxes
    body->SetCenterOfMass(Vector3::zero);
    engine.Step(1);
    body->ResetCenterOfMass();
    // Checked without a step in between, so the reset has to work the centre out again at once and
    // not wait for the simulation.
    EXPECT_NEAR(body->centerOfMass().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body->worldCenterOfMass().x, 1.0f, 1e-4f);
    engine.Step(5);
    EXPECT_NEAR(body->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(body->transform()->position().y, 10.0f, 1e-4f);
}

TEST(Rigidbody, ChildCollidersFormOneBody) {
    Engine engine(OneStepPerFrame());
    MakeGround();
    GameObject* root = GameObject::Create("Dumbbell");
    root->transform()->SetPosition({0, 2, 0});
    // The root itself has no collider. The body's whole shape comes from the two spheres, one unit
    // to either side.
    for (float x : {-1.0f, 1.0f}) {
        GameObject* end = GameObject::Create("End");
        end->transform()->SetParent(root->transform(), false);
        end->transform()->SetLocalPosition({x, 0, 0});
        end->AddComponent<SphereCollider>()->radius = 0.5f;
    }
    auto* body = root->AddComponent<Rigidbody>();
    engine.Step(100);
    EXPECT_EQ(body->members().size(), 2u);
    // The root rests one sphere radius above the ground. The child's height is checked as well,
    // since a tilted dumbbell would have its ends at different heights.
    EXPECT_NEAR(root->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(root->transform()->GetChild(0)->position().y, 0.5f, 0.05f);
}

TEST(Rigidbody, KinematicBodyFollowsItsTransform) {
    Engine engine(OneStepPerFrame());
    Rigidbody* body = MakeBox({0, 5, 0});
    body->isKinematic = true;
    engine.Step(10);
    EXPECT_NEAR(body->transform()->position().y, 5.0f, 1e-5f);
    body->transform()->SetPosition({3, 5, 0});
    // One step carries the moved transform over to the physics side, where the ray looks for it.
    // The top of the box is then at 5 + 0.5.
    engine.Step(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 10, 0}, Vector3::down, hit));
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
}

// A collider moved inside its kinematic body is found where it went, whether or not the body moved too.
TEST(Rigidbody, AChildColliderMovedInsideAKinematicBodyIsHitWhereItWent) {
    for (bool bodyMoves : {false, true}) {
        Engine engine(OneStepPerFrame());
        GameObject* root = GameObject::Create("Carrier");
        root->AddComponent<BoxCollider>()->size = Vector3(1, 1, 1);
        root->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* part = GameObject::Create("Part");
        part->transform()->SetParent(root->transform(), false);
        part->AddComponent<BoxCollider>()->size = Vector3(1, 1, 1);
        part->transform()->SetLocalPosition({0, 0, 3});
        engine.Step(2);
        // Only the child moves here, after the compound shape has been built with it at z = 3. Its
        // pose inside the shape has to be updated even when the root stays still.
        part->transform()->SetLocalPosition({6, 0, 0});
        if (bodyMoves) root->transform()->SetPosition({0, 0, 10});
        engine.Step(1);
        const Vector3 at = bodyMoves ? Vector3(6, 0, 10) : Vector3(6, 0, 0);
        RaycastHit hit;
        // The ray comes down 6 units to the side of the carrier, whose box reaches only 0.5, so
        // only the part at its new place can be hit.
        ASSERT_TRUE(Physics::Raycast(at + Vector3(0, 10, 0), Vector3::down, hit)) << bodyMoves;
        EXPECT_EQ(hit.collider->gameObject(), part) << bodyMoves;
        EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f) << bodyMoves;
    }
}

struct TunnelCase {
    CollisionDetectionMode mode;
    bool stopped;
};

// A 1 cm bullet at 90 m/s against a 5 cm plate: continuous detection stops it.
TEST(Rigidbody, ContinuousDetectionStopsFastSmallBodies) {
    // A step carries the shot 90 × 0.02 = 1.8 m. From z = 0 it stands at 3.6 and then at 5.4, so
    // it never overlaps the plate around z = 5 at the end of a step, and discrete detection misses
    // it.
    const TunnelCase cases[] = {{CollisionDetectionMode::Discrete, false},
                                {CollisionDetectionMode::Continuous, true}};
    for (const TunnelCase& c : cases) {
        Engine engine(OneStepPerFrame());
        GameObject* plate = GameObject::Create("Plate");
        plate->transform()->SetPosition({0, 0, 5});
        plate->AddComponent<BoxCollider>()->size = {4, 4, 0.05f};
        GameObject* shot = GameObject::Create("Shot");
        shot->AddComponent<SphereCollider>()->radius = 0.01f;
        auto* body = shot->AddComponent<Rigidbody>();
        body->mass = 0.001f;
        body->useGravity = false;
        body->collisionDetectionMode = c.mode;
        engine.Step(1);
        body->SetVelocity({0, 0, 90});
        engine.Step(10);
        EXPECT_EQ(shot->transform()->position().z < 5.0f, c.stopped) << static_cast<int>(c.mode);
    }
}

TEST(Rigidbody, ScaledFixedStepKeepsTheSameTrajectory) {
    float heights[2];
    float steps[2] = {0.02f, 0.005f};
    for (int i = 0; i < 2; ++i) {
        Engine engine(OneStepPerFrame());
        // The smaller step fits four times into a frame, so both runs cover the same one second.
        // Their drops differ by only about 0.07 m through integration error.
        Time::SetFixedDeltaTime(steps[i]);
        Rigidbody* body = MakeBox({0, 100, 0});
        engine.Step(50);
        heights[i] = body->transform()->position().y;
    }
    EXPECT_NEAR(heights[0], heights[1], 0.3f);
}

TEST(Rigidbody, SceneFilesSetBodiesAndCollidersByFieldName) {
    Engine engine(OneStepPerFrame());
    // Covers both spellings of constraints, the integer sum and the flag's name, and both orders
    // of body and collider in the component list.
    auto objects = SceneLoader::LoadSceneJson(nlohmann::json::parse(R"({"objects": [
        {"id": 1, "name": "Crate", "transform": {"position": [0, 5, 0]}, "components": [
            {"type": "BoxCollider", "fields": {"size": [2, 1, 1], "center": [0, 0.5, 0]}},
            {"type": "Rigidbody", "fields": {"mass": 4, "constraints": 116, "useGravity": false}}]},
        {"id": 2, "name": "Pole", "components": [
            {"type": "Rigidbody", "fields": {"constraints": "FreezeRotation", "isKinematic": true}},
            {"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 3, "direction": 2}}]}]})"),
                                              "test");
    ASSERT_EQ(objects.size(), 2u);
    auto* crate = GameObject::Find("Crate")->GetComponent<Rigidbody>();
    EXPECT_EQ(crate->mass, 4.0f);
    EXPECT_EQ(static_cast<int>(crate->constraints), 116);
    auto* pole = GameObject::Find("Pole")->GetComponent<Rigidbody>();
    EXPECT_EQ(pole->constraints, RigidbodyConstraints::FreezeRotation);
    engine.Step(1);
    Bounds b = crate->GetComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.size().x, 2.0f, 1e-3f);
    // The crate stays at height 5, as gravity is off and 116 freezes Y. The collider's own centre
    // adds 0.5.
    EXPECT_NEAR(b.center().y, 5.5f, 1e-3f);
    // Direction 2 lays the capsule along Z, and its height counts the round ends: the extent is 3,
    // not 3 plus two radii.
    EXPECT_NEAR(GameObject::Find("Pole")->GetComponent<Collider>()->bounds().size().z, 3.0f, 1e-3f);
}

}  // namespace
