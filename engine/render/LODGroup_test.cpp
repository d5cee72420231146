/*
 * Checks level selection through whole engine steps, using a group of three cubes and a camera
 * with a 90 degree view. Each test moves the group or camera, or changes a setting, then steps the
 * engine and reads the chosen level or the renderers' hidden flags. The flags and level only
 * reflect a change after a step.
 */
#include "engine/render/LODGroup.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"

namespace {

// Moves its object to `target` in LateUpdate, as camera-follow scripts do.
class LateMover : public Behaviour {
  public:
    Vector3 target;
    void LateUpdate() override { transform()->SetPosition(target); }
};

}  // namespace

REGISTER_COMPONENT(LateMover, Behaviour) {}

namespace {

class LODGroupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* camGo = GameObject::Create("Camera");
        camGo->SetTag("MainCamera");
        camera = camGo->AddComponent<Camera>();
        camera->fieldOfView = 90.0f;  // relative height = size / (2 * distance)
        GameObject* root = GameObject::Create("Tree");
        group = root->AddComponent<LODGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject* level = GameObject::CreatePrimitive(PrimitiveType::Cube);
            level->transform()->SetParent(root->transform());
            renderers.push_back(level->GetComponent<MeshRenderer>());
        }
        // With a bias of 1 and the size of 2 set below, level 0 holds up to distance 2, level 1 up
        // to 10 and level 2 up to 100.
        group->SetLODs({{0.5f, 0, {renderers[0]}}, {0.1f, 0, {renderers[1]}}, {0.01f, 0, {renderers[2]}}});
        group->size = 2.0f;
    }

    void PlaceAt(float distance) {
        group->transform()->SetPosition({0, 0, distance});
        engine.Step();
    }

    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (Renderer* r : renderers) out.push_back(!r->lodHidden());
        return out;
    }

    Engine engine;
    Camera* camera = nullptr;
    LODGroup* group = nullptr;
    std::vector<Renderer*> renderers;
};

TEST_F(LODGroupTest, PicksTheLevelByScreenHeight) {
    // The distances give heights of about 0.67, 0.2, 0.02 and 0.002. The last is under each
    // threshold, so the level is 3, equal to lodCount(), and no cube shows.
    struct Case {
        float distance;
        int level;
    };
    // Heights: 2 / (2 d) = 1 / d.
    for (Case c : {Case{1.5f, 0}, Case{5.0f, 1}, Case{50.0f, 2}, Case{500.0f, 3}}) {
        PlaceAt(c.distance);
        EXPECT_EQ(group->currentLOD(), c.level) << "at " << c.distance;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown()[i], i == c.level) << "renderer " << i << " at " << c.distance;
    }
}

TEST_F(LODGroupTest, ForceLODOverridesDistanceUntilReset) {
    group->ForceLOD(2);
    // Distance alone would pick level 0 here, so a result of 2 can only come from the forced
    // index.
    PlaceAt(1.5f);
    EXPECT_EQ(group->currentLOD(), 2);
    group->ForceLOD(-1);
    engine.Step();
    EXPECT_EQ(group->currentLOD(), 0);
}

TEST_F(LODGroupTest, LodBiasFollowsQuality) {
    // Just above level 1's threshold of 0.1, so the lower bias is enough to drop it to level 2.
    PlaceAt(8.0f);  // height 0.125
    EXPECT_EQ(group->currentLOD(), 1);
    QualitySettings::SetQualityLevel(0);  // bias 0.4 → 0.05
    engine.Step();
    EXPECT_EQ(group->currentLOD(), 2);
}

TEST_F(LODGroupTest, PicksForTheCameraWhereLateUpdateLeftIt) {
    PlaceAt(50.0f);
    ASSERT_EQ(group->currentLOD(), 2);
    // The camera starts the frame 50 away, which would give level 2; only its position after
    // LateUpdate gives 1 / 1.5, or about 0.67, and level 0.
    camera->gameObject()->AddComponent<LateMover>()->target = {0, 0, 48.5f};  // 1.5 from the group
    engine.Step();
    EXPECT_EQ(group->currentLOD(), 0) << "levels are picked after LateUpdate, in the same frame";
}

TEST_F(LODGroupTest, SecondCameraPicksWhenThereIsNoMainCamera) {
    // With no tagged camera, SelectAll falls back to the front of allCameras().
    camera->gameObject()->SetTag("Untagged");
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition({0, 0, 45.0f});
    other->AddComponent<Camera>()->fieldOfView = 90.0f;
    PlaceAt(50.0f);  // 50 from the first camera, 5 from the other
    EXPECT_EQ(group->currentLOD(), 2) << "the first enabled camera stands in for the main one";
    // The other camera is now the first one left: 1 / 5 = 0.2 selects level 1.
    camera->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(group->currentLOD(), 1);
}

TEST_F(LODGroupTest, DisablingTheGroupShowsEverything) {
    PlaceAt(500.0f);
    // Going off and on takes the group out of the registry and back in, so the next step still
    // visits it. At 500 it would be culled, so seeing all three cubes shows that enabled = false
    // overrides distance.
    group->gameObject()->SetActive(false);
    group->gameObject()->SetActive(true);
    group->enabled = false;
    engine.Step();
    EXPECT_EQ(Shown(), std::vector<bool>({true, true, true}));
}

}  // namespace
