// The third-person body: which clip each layer plays.
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/combat/CombatTestField.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/ZORFirstPersonController.h"

namespace {

using AI = GenericMainCharacter::cAIType;

class Body : public ::testing::Test, protected CombatTestField {
  protected:
    void SetUp() override {
        MainCamera();
        player = Soldier("Player", Vector3(0, 1, 0), AI::noAI);
        // The object stays inactive while its controller, model and animator are put together, so
        // nothing runs on a half-built body. Reactivating it and stepping once gives the finished
        // body its first frame.
        player->gameObject()->SetActive(false);
        // Without a camera of its own the controller leaves the movement it reports to the test.
        controller = player->gameObject()->AddComponent<ZORFirstPersonController>();
        GameObject* body = Child(player->gameObject(), "ThirdPersonCharacter");
        Child(body, "Model")->AddComponent<MeshRenderer>();
        auto* states = World::current().CreateAsset<RuntimeAnimatorController>();
        // Order matters: Lower is added first and gets layer 0, Upper gets layer 1, and the tests
        // query the animator by these numbers.
        for (const char* layer : {"Lower", "Upper"}) {
            const int index = states->AddLayer(layer);
            for (const char* name : {"IdleNormal", "WalkForwardNormal", "WalkBackwardNormal",
                                     "WalkStrafeLeft", "WalkStrafeRight", "RunForwardNormal", "RifleArmed",
                                     "PistolArmed", "BazookaArmed", "ReceiveHit", "Falling"}) {
                auto* clip = World::current().CreateAsset<AnimationClip>();
                clip->SetName(name);
                // One second is 50 frames of 0.02 s, which the frame counts in the tests rely on.
                clip->SetLength(1.0f);
                states->AddState(index, name, clip);
            }
        }
        animator = body->AddComponent<Animator>();
        animator->runtimeAnimatorController = states;
        player->gameObject()->SetActive(true);
        engine.Step(1);
    }
    // Positive x strafes right and positive y goes forward. The value stays in force until the
    // next call.
    void Move(float x, float y) { controller->movementVector = Vector2(x, y); }

    MainCharacter* player = nullptr;
    ZORFirstPersonController* controller = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Body, StandingStillWithARifle) {
    ASSERT_TRUE(player->ThirdPersonCameraEnabled());
    engine.Step(1);
    EXPECT_EQ(player->downPartAnimationName, "IdleNormal");
    EXPECT_EQ(player->upPartAnimationName, "RifleArmed");
}

TEST_F(Body, RunningForwardWithARifleAndTakingAHit) {
    player->timeNotGroundedBeforeDie = 1e6f;  // no floor under this body
    Move(0, 1);
    engine.Step(100);  // the rifle pose has looped twice
    EXPECT_EQ(player->downPartAnimationName, "RunForwardNormal");
    EXPECT_EQ(player->upPartAnimationName, "RifleArmed");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("RifleArmed"));
    // 5 damage leaves the player alive, so the hit clip plays instead of the death handling.
    player->ReceiveAttack(5.0f, "test");
    engine.Step(25);  // half of the hit clip
    EXPECT_EQ(player->upPartAnimationName, "ReceiveHit");
    // 25 + 30 frames make 1.1 s, just past the one-second hit clip, so the upper layer must have
    // returned to the rifle pose and cleared the hit flag.
    engine.Step(30);
    EXPECT_EQ(player->upPartAnimationName, "RifleArmed");
    EXPECT_FALSE(player->receivingShoot);
}

TEST_F(Body, BackwardAndStrafingAtOncePlaysWalkingBackward) {
    // Both axes are set, and the backward part wins over the strafe to the left.
    Move(-1, -1);
    engine.Step(2);
    EXPECT_EQ(player->downPartAnimationName, "WalkBackwardNormal");
}

TEST_F(Body, TheLowerBodyCrossFadesToItsNewClip) {
    Move(1, 0);
    // After one frame the name already shows the requested clip, while the animator may still be
    // blending. The ten further frames, 0.2 s, give the fade time to finish.
    engine.Step(1);
    EXPECT_EQ(player->downPartAnimationName, "WalkStrafeRight");
    engine.Step(10);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("WalkStrafeRight"));
}

TEST_F(Body, AtDeathTheAnimatorStopsAndTheControllersGoOff) {
    player->ReceiveAttack(500.0f, "test");
    engine.Step(1);
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(controller->enabled());
}

// Headless, nothing is ever seen: the dead body out of view animates four frames, then alternates.
TEST_F(Body, ADeadBodyOutOfViewAlternatesBetweenAnimatingAndCulling) {
    // Selects the other way of handling a dead body: the test above leaves this flag alone and
    // finds the animator disabled, whereas here its culling mode is what changes.
    player->actorAlwaysVissibleRenderer = true;
    player->ReceiveAttack(500.0f, "test");
    std::vector<AnimatorCullingMode> modes;
    for (int i = 0; i < 7; ++i) {
        engine.Step(1);
        modes.push_back(animator->cullingMode);
    }
    using M = AnimatorCullingMode;
    // Frames 1 to 4 animate, then 5 culls, 6 animates and 7 culls. Seven frames are the fewest
    // that show the alternation going both ways.
    EXPECT_EQ(modes, (std::vector<M>{M::AlwaysAnimate, M::AlwaysAnimate, M::AlwaysAnimate, M::AlwaysAnimate,
                                     M::CullCompletely, M::AlwaysAnimate, M::CullCompletely}));
}

}  // namespace
