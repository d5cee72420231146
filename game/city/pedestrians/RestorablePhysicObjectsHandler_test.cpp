// Restorable props: frozen until a vehicle knocks them, then put back once the camera is far enough away.

#include "game/city/pedestrians/RestorablePhysicObjectsHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/city/pedestrians/RestorablePhysicObject.h"
#include "game/framework/foundation/GenericVehicleController.h"

namespace {

constexpr float kFps = 50.0f;
const Vector3 kPropPlace(0, 1, 0);

// The engine is a member, so it exists before the constructor body creates objects in it. The
// camera starts 150 away, inside the default limit of 200, so a knocked prop is not restored
// before a test moves the camera.
class Props : public ::testing::Test {
  protected:
    Props() {
        GameObject* ground = GameObject::Create("Ground");
        // The ground box is 1 high and centred at -0.5, so its top is at 0. The prop is 2 high and
        // centred at 1, so it stands exactly on it.
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->size = Vector3(400, 1, 400);
        camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        CameraAt(150.0f);
        GameObject::Create("Props")->AddComponent<RestorablePhysicObjectsHandler>();
        GameObject* go = GameObject::Create("Bin");
        go->transform()->SetPosition(kPropPlace);
        go->AddComponent<BoxCollider>()->size = Vector3(1, 2, 1);
        prop = go->AddComponent<RestorablePhysicObject>();
        // Lets the prop's Start run, so that its pose and body are set before the test begins.
        engine.Step(2);
    }
    // The list is static and would carry entries into the next test. This body runs before the
    // members are destroyed, so the engine still exists while the references are dropped.
    ~Props() override { RestorablePhysicObjectsHandler::toBeRestoredPhysicObjectsList.clear(); }

    void CameraAt(float distance) { camera->transform()->SetPosition(kPropPlace + Vector3(0, 0, -distance)); }
    // A heavy ball thrown at the prop; a vehicle when it carries a vehicle controller.
    void Throw(bool vehicle) {
        // The ball's surface starts 3 from the prop's side: 4 between centres, less 0.5 for the
        // radius and 0.5 for half the box. At 20 a second it covers that in 0.15 s, well within
        // the 25 frames (0.5 s) stepped below. Without gravity it stays level with the prop's
        // centre.
        GameObject* ball = GameObject::Create(vehicle ? "Car" : "Ball");
        ball->transform()->SetPosition(kPropPlace + Vector3(-4, 0, 0));
        auto* body = ball->AddComponent<Rigidbody>();
        body->mass = 500.0f;
        body->useGravity = false;
        ball->AddComponent<SphereCollider>()->radius = 0.5f;
        if (vehicle) ball->AddComponent<GenericVehicleController>();
        engine.Step(1);
        body->SetVelocity(Vector3(20, 0, 0));
        engine.Step(25);
    }
    static size_t Listed() { return RestorablePhysicObjectsHandler::toBeRestoredPhysicObjectsList.size(); }

    Engine engine{EngineOptions{.simulatedFps = kFps}};
    GameObject* camera = nullptr;
    RestorablePhysicObject* prop = nullptr;
};

TEST_F(Props, APropWithoutABodyGetsAFrozenOne) {
    ASSERT_TRUE(prop->actualRigidbody);
    EXPECT_FLOAT_EQ(prop->actualRigidbody->mass, RestorablePhysicObject::kAddedBodyMass);
    EXPECT_FALSE(prop->actualRigidbody->isKinematic);
    EXPECT_EQ(prop->actualRigidbody->constraints, RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(prop->basePosition, kPropPlace);
}

TEST_F(Props, AnythingButAVehicleLeavesItStanding) {
    Throw(false);
    EXPECT_EQ(Listed(), 0u);
    EXPECT_LT(Vector3::Distance(prop->transform()->position(), kPropPlace), 0.01f);
}

TEST_F(Props, AKnockedPropStaysWhereItFellUntilTheCameraIsBeyond200) {
    Throw(true);
    // At least one, because several contacts with the vehicle may each add an entry.
    ASSERT_GE(Listed(), 1u);
    EXPECT_EQ(prop->actualRigidbody->constraints, RigidbodyConstraints::None);
    const float moved = Vector3::Distance(prop->transform()->position(), kPropPlace);
    EXPECT_GT(moved, 0.5f) << "released, it flies off";
    // The limit is measured to the fallen prop, which was pushed sideways along x. With the camera
    // 199 back, the distance stays within 200 while that shift is below about 20, since 199² + 20²
    // is just over 200².
    CameraAt(199.0f);
    engine.Step(50);
    EXPECT_GE(Listed(), 1u);
    EXPECT_GT(Vector3::Distance(prop->transform()->position(), kPropPlace), 0.5f);
    CameraAt(260.0f);
    engine.Step(3);
    EXPECT_EQ(Listed(), 0u);
    EXPECT_EQ(prop->transform()->position(), kPropPlace);
    EXPECT_EQ(prop->actualRigidbody->constraints, RigidbodyConstraints::FreezeAll);
    // Position alone would match right after the restore; the further frames show that no leftover
    // velocity carries the prop away.
    engine.Step(10);
    EXPECT_LT(Vector3::Distance(prop->transform()->position(), kPropPlace), 0.001f)
        << "it stands still at once";
}

TEST_F(Props, APropListedTwiceIsRestoredOnceAndForgotten) {
    RestorablePhysicObjectsHandler::toBeRestoredPhysicObjectsList.emplace_back(prop);
    RestorablePhysicObjectsHandler::toBeRestoredPhysicObjectsList.emplace_back(prop);
    CameraAt(300.0f);
    // The first Update restores and erases entry 0, and the index then passes the one that moved
    // into its place. The second Update handles that one, so two entries need two frames.
    engine.Step(3);
    EXPECT_EQ(Listed(), 0u);
}

}  // namespace
