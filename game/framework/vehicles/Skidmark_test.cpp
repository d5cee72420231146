/*
 * Checks skid marks at two levels. The fixture tests call AddSkidMark directly, then step the
 * engine once so LateUpdate rebuilds the mesh they inspect. The wheel tests build a test car and
 * let WheelSkidmark lay the sections itself, watching its lastSkidmark value, where -1 means no
 * strip is in progress. Expected counts follow from one quad of four vertices for each drawn link.
 */
#include "game/framework/vehicles/Skidmark.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/services/LogCapture.h"
#include "game/framework/vehicles/CarTestScene.h"
#include "game/framework/vehicles/WheelSkidmark.h"

namespace {

class SkidMarks : public ::testing::Test {
  protected:
    // The mesh filter is added before Skidmark, whose Awake looks for it to give it a mesh.
    void SetUp() override {
        GameObject* object = GameObject::Create("Skidmarks");
        object->AddComponent<MeshFilter>();
        marks = object->AddComponent<Skidmark>();
        engine.Step(1);
    }
    // A straight strip along +X, one section every half unit.
    void LayStrip(int count, int& last) {
        // The running number goes in and out through last, so a caller can continue a strip, or
        // break it by setting last to -1.
        for (int i = 0; i < count; ++i)
            last = marks->AddSkidMark({0.5f * static_cast<float>(i), 0, 0}, Vector3::up, 0.5f, last);
    }
    Mesh* MeshOf() { return marks->GetComponent<MeshFilter>()->mesh(); }

    Engine engine;
    Skidmark* marks = nullptr;
};

TEST_F(SkidMarks, ALinkedSectionGetsEdgesAcrossItsDirectionAndSoDoesTheStripStart) {
    const int first = marks->AddSkidMark({0, 0, 0}, Vector3::up, 0.5f, -1);
    const int second = marks->AddSkidMark({1, 0, 0}, Vector3::up, 0.5f, first);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Until the ring wraps, section numbers and slots are the same, so both sections can be read
    // by index.
    const SkidMarkSection& a = marks->skidmarks[0];
    const SkidMarkSection& b = marks->skidmarks[1];
    EXPECT_NEAR(b.pos.y, marks->groundOffset, 1e-6f);
    // Along +X on flat ground the edges lie 0.1 to either side in Z.
    EXPECT_NEAR(std::fabs(b.posl.z - b.posr.z), marks->markWidth, 1e-5f);
    // The first section had no direction when it was laid; its edges come from the second call.
    EXPECT_NEAR(std::fabs(a.posl.z - a.posr.z), marks->markWidth, 1e-5f);
    EXPECT_FLOAT_EQ(b.tangent.w, 1.0f);
    engine.Step(1);
    // Two linked sections make one quad: four vertices and two triangles of three indices.
    EXPECT_EQ(MeshOf()->vertexCount(), 4);
    EXPECT_EQ(MeshOf()->triangles().size(), 6u);
    // Intensity travels to the mesh as vertex alpha.
    EXPECT_FLOAT_EQ(MeshOf()->colors()[0].a, 0.5f);
}

TEST_F(SkidMarks, ANegativeIntensityLaysNothingAndTooStrongOnesAreCapped) {
    EXPECT_EQ(marks->AddSkidMark({0, 0, 0}, Vector3::up, -0.1f, -1), -1);
    EXPECT_EQ(marks->numMarks, 0);
    marks->AddSkidMark({0, 0, 0}, Vector3::up, 7.0f, -1);
    EXPECT_FLOAT_EQ(marks->skidmarks[0].intensity, 1.0f);
}

TEST_F(SkidMarks, ABrokenStripDrawsNoQuadAcrossTheGap) {
    int last = -1;
    LayStrip(3, last);
    last = -1;
    // Three linked sections give two quads; this lone one starts a strip and adds none.
    marks->AddSkidMark({10, 0, 0}, Vector3::up, 0.5f, last);
    engine.Step(1);
    EXPECT_EQ(MeshOf()->vertexCount(), 2 * 4);
}

TEST_F(SkidMarks, TheRingWrapsAfterItsSectionsAndDropsTheOldestLinks) {
    // The numbers below depend on the default ring of 1024 slots.
    ASSERT_EQ(marks->skidmarks.size(), 1024u);
    int last = -1;
    LayStrip(1030, last);
    EXPECT_EQ(last, 1029) << "section numbers keep counting past the ring";
    EXPECT_EQ(marks->numMarks, 1030);
    EXPECT_EQ(marks->skidmarks.size(), 1024u);
    // Slot 0 now holds section 1024.
    EXPECT_NEAR(marks->skidmarks[0].pos.x, 0.5f * 1024.0f, 1e-3f);
    // Predecessors 7 to 1028 make 1028 - 7 + 1 = 1022 links, each drawn as four vertices.
    engine.Step(1);
    Mesh* mesh = MeshOf();
    // Links whose predecessor is still in the ring: predecessors 7..1028.
    EXPECT_EQ(mesh->vertexCount(), 1022 * 4);
    float minX = 1e9f;
    float maxX = -1e9f;
    for (const Vector3& v : mesh->vertices()) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    // Section 7 at x = 3.5 is the oldest edge drawn, and section 1029 at x = 514.5 the newest.
    EXPECT_NEAR(minX, 0.5f * 7.0f, 1e-3f);
    EXPECT_NEAR(maxX, 0.5f * 1029.0f, 1e-3f);
}

// ---- the wheel's marks ----

TEST(WheelSkidMarks, ASlidingWheelLaysAStripThatBreaksWhenItGrips) {
    Engine engine(EngineOptions{true, 50.0f});
    cartest::BuildGround();
    GameObject* templateObject = GameObject::Create("SkidmarksTemplate");
    templateObject->AddComponent<MeshFilter>();
    auto* marksTemplate = templateObject->AddComponent<Skidmark>();
    CarController* car = cartest::BuildCar();
    auto* wheel = car->WheelColliders[2]->gameObject()->AddComponent<WheelSkidmark>();
    wheel->skidmarksTemplate = marksTemplate;
    // Gives the car time to settle on its wheels, so the check for no mark at rest is not
    // disturbed by the landing.
    engine.Step(25);
    ASSERT_TRUE(wheel->skidmarks);
    EXPECT_NE(GameObject::Find("_SKIDMARKS"), nullptr);
    EXPECT_EQ(wheel->lastSkidmark, -1) << "at rest no mark";

    // Sliding sideways at 8 m/s: far past the slip limit.
    car->Rigidbody->SetVelocity({8, 0, 0});
    engine.Step(3);
    // Sections count from 0, so a last number of 1 means at least two were laid, enough to form a
    // link.
    EXPECT_GE(wheel->lastSkidmark, 1);
    EXPECT_GE(wheel->skidmarks->numMarks, 2);
    // With the car stopped, the wheel must return to -1, so that its next slide begins a new strip
    // instead of joining this one.
    car->Rigidbody->SetVelocity(Vector3::zero);
    engine.Step(60);
    EXPECT_EQ(wheel->lastSkidmark, -1);
}

TEST(WheelSkidMarks, WithoutATemplateItSaysSoAndLaysNothing) {
    Engine engine;
    // Capture begins before the wheel component exists, so a message from its first frames is
    // caught.
    LogCapture log;
    CarController* car = cartest::BuildCar();
    auto* wheel = car->WheelColliders[0]->gameObject()->AddComponent<WheelSkidmark>();
    engine.Step(2);
    EXPECT_TRUE(log.Contains("No skidmarks object found. Skidmarks will not be drawn"));
    EXPECT_FALSE(wheel->skidmarks);
}

}  // namespace
