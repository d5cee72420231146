/*
 * Flips the camera set-up switch on a test rig and checks what changes on the cameras, the weapon
 * root, the weapons and the player's collider. SetUp leaves the rig in the one-camera state, so a
 * test either reads that state directly or changes TwoCameraSetup and runs a frame for Update to
 * act on it. The expected near planes and scales are the component's default values, so a new
 * default there needs a new number here.
 */
#include "game/weapons/ReconfigureTemplate.h"

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/weapons/WeaponRigTesting.h"

namespace {

// The two masks share no bits, so the value found on the main camera tells which set-up was
// applied.
constexpr int kOneCamMask = 0x0F;
constexpr int kTwoCamMask = 0xF0;

// The armed player with a separate weapon camera and the set-up switch over both cameras.
class CameraSetupTest : public WeaponRig {
  protected:
    void SetUp() override {
        WeaponRig::SetUp();
        // The collider is added through the callback given to the rig builder; sphereOn later
        // expects the walker to hold it.
        BuildArmed({1, 3}, 4, [&] { player->AddComponent<SphereCollider>()->radius = 0.4f; });
        weaponCam = GameObject::Create("Weapon Camera");
        weaponCam->transform()->SetParent(camera->transform(), false);
        weaponCam->AddComponent<Camera>();
        setup = GameObject::Create("Camera Setup")->AddComponent<ReconfigureTemplate>();
        setup->MainCamera = camera;
        setup->WeaponCamera = weaponCam;
        setup->WeaponObj = root;
        setup->mainOneCamMask = LayerMask(kOneCamMask);
        setup->mainTwoCamMask = LayerMask(kTwoCamMask);
        // The switch is on by default, so it is turned off before the first frames run; otherwise
        // Update would begin with the two-camera set-up.
        setup->TwoCameraSetup = false;
        Frames(2);
    }
    Camera& mainCam() { return *camera->GetComponent<Camera>(); }
    // A missing collider fails the expectation as well as returning false, so a test that wants
    // the sphere off cannot pass merely because there is none.
    bool sphereOn() {
        EXPECT_TRUE(walker->sphereCol);
        return walker->sphereCol && walker->sphereCol->enabled();
    }

    GameObject* weaponCam = nullptr;
    ReconfigureTemplate* setup = nullptr;
};

TEST_F(CameraSetupTest, OneCameraDrawsTheWeaponWithTheMainCamera) {
    EXPECT_EQ(mainCam().cullingMask.value, kOneCamMask);
    EXPECT_FLOAT_EQ(mainCam().nearClipPlane, 0.02f);
    EXPECT_EQ(root->transform()->localScale(), Vector3::one);
    EXPECT_FALSE(weaponCam->activeSelf());
    for (WeaponBehavior* w : behaviours) EXPECT_FALSE(w->shadeWeapon);
    EXPECT_TRUE(sphereOn());
}

TEST_F(CameraSetupTest, TwoCamerasScaleTheWeaponAndShadeIt) {
    setup->TwoCameraSetup = true;
    Frames(1);
    EXPECT_EQ(mainCam().cullingMask.value, kTwoCamMask);
    EXPECT_FLOAT_EQ(mainCam().nearClipPlane, 0.22f);
    EXPECT_FLOAT_EQ(weaponCam->GetComponent<Camera>()->nearClipPlane, 0.45f);
    EXPECT_EQ(root->transform()->localScale(), Vector3::one * 20.0f);
    EXPECT_TRUE(weaponCam->activeSelf());
    for (WeaponBehavior* w : behaviours) EXPECT_TRUE(w->shadeWeapon) << "inactive slots too";
    EXPECT_FALSE(sphereOn());
}

// Each set-up is applied once per change: a value changed by hand afterwards stays until the switch flips,
// and switching off and on again applies both set-ups again.
TEST_F(CameraSetupTest, EachSetUpAppliesOncePerChange) {
    // 0.5 differs from the near planes the set-ups write to this camera, 0.02 and 0.22, so a
    // set-up applied again would show at once.
    mainCam().nearClipPlane = 0.5f;
    Frames(3);
    EXPECT_FLOAT_EQ(mainCam().nearClipPlane, 0.5f) << "the one-camera set-up is not applied every frame";
    setup->TwoCameraSetup = true;
    Frames(1);
    EXPECT_FLOAT_EQ(mainCam().nearClipPlane, 0.22f);
    mainCam().nearClipPlane = 0.5f;
    Frames(3);
    EXPECT_FLOAT_EQ(mainCam().nearClipPlane, 0.5f);
    setup->TwoCameraSetup = false;
    Frames(1);
    EXPECT_FLOAT_EQ(mainCam().nearClipPlane, 0.02f);
    // This second switch to two cameras works only because the one-camera set-up cleared
    // TwoCamState; with the flag left true the near plane would stay at 0.02.
    setup->TwoCameraSetup = true;
    Frames(1);
    EXPECT_FLOAT_EQ(mainCam().nearClipPlane, 0.22f);
}

}  // namespace
