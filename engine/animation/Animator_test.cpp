/*
 * Exercises the Animator state machine, the JSON loading of its controllers and the IK pass by
 * stepping a real Engine and reading back state names, times and bone positions. The engine runs
 * at 60 frames a second and Step takes a frame count, so Step(15) moves a 1 s clip on by 0.25. The
 * first fixture builds a small controller in code whose clips hold constant x values, which makes
 * the object's position show how states and layers are weighted. The content tests feed FromJson
 * good and bad data and count the log messages. The last fixture uses the humanoid rig, where a
 * helper component sets IK goals from inside OnAnimatorIK.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/services/LogCapture.h"

namespace {

using Mode = AnimatorConditionMode;
using PType = AnimatorControllerParameterType;

// The curve is constant, so the sampled x never depends on the clip's time. A position between two
// clips' values can then only come from blending, while `length` affects nothing but timing.
AnimationClip* MoveClip(const std::string& name, float value, float length, WrapMode wrap) {
    auto* clip = World::current().CreateAsset<AnimationClip>();
    clip->SetName(name);
    clip->SetCurve("", "Transform", "localPosition.x", AnimationCurve::Constant(0, length, value));
    clip->wrapMode = wrap;
    return clip;
}

// Tests add their own transitions and layers to `controller` first and call Start() afterwards, so
// the Animator meets a finished controller. The three states are told apart by x: Idle 0, Run 10,
// Jump 20.
class AnimatorTest : public ::testing::Test {
  protected:
    // Must stay the first member: members are initialized in declaration order, and the ones below
    // create objects and assets in World::current().
    Engine engine;
    GameObject* go = GameObject::Create("Walker");
    RuntimeAnimatorController* controller = World::current().CreateAsset<RuntimeAnimatorController>();
    int speed = controller->AddParameter("speed", PType::Float);
    int count = controller->AddParameter("count", PType::Int);
    int run = controller->AddParameter("run", PType::Bool);
    int jump = controller->AddParameter("jump", PType::Trigger);
    int base = controller->AddLayer("Base Layer");
    // Nothing here names a default state; the tests count on the machine starting in Idle, the
    // first state added.
    int idle = controller->AddState(base, "Idle", MoveClip("idle", 0, 1.0f, WrapMode::Loop));
    // Speed 2 plays the 0.5 s clip in 0.25 s, which keeps clip length and state length
    // distinguishable in the checks below.
    int running = controller->AddState(base, "Run", MoveClip("run", 10, 0.5f, WrapMode::Loop), 2.0f);
    int jumping = controller->AddState(base, "Jump", MoveClip("jump", 20, 0.8f, WrapMode::Once));
    Animator* animator = nullptr;

    void Start() {
        animator = go->AddComponent<Animator>();
        animator->runtimeAnimatorController = controller;
    }
    float x() const { return go->transform()->localPosition().x; }
    // Names the state being left, not the one being entered, while a blend runs. Tests that check
    // a transition through it therefore set the duration to 0.
    std::string Current() const {
        auto info = animator->GetCurrentAnimatorStateInfo(0);
        return info.name;
    }
};

struct ConditionCase {
    const char* what;
    Mode mode;
    // Serves both as the index into `names` and as the controller's parameter index, so both must
    // keep this order.
    int parameter;  // 0 speed, 1 count, 2 run, 3 jump
    float threshold;
    // One float carries every parameter type: it is cast for the int, and compared with 0 for the
    // bool and the trigger.
    float value;
    bool fires;
};

// Rows come in pairs, one that fires and one that must not. The second row pins the boundary:
// Greater is strict, so 0.5 against a threshold of 0.5 stays put.
TEST_F(AnimatorTest, TransitionsOnEachConditionType) {
    const ConditionCase cases[] = {
        {"float greater", Mode::Greater, 0, 0.5f, 0.6f, true},
        {"float not greater", Mode::Greater, 0, 0.5f, 0.5f, false},
        {"float less", Mode::Less, 0, 0.5f, 0.4f, true},
        {"float not less", Mode::Less, 0, 0.5f, 0.7f, false},
        {"int equals", Mode::Equals, 1, 3, 3, true},
        {"int not equals", Mode::Equals, 1, 3, 2, false},
        {"int differs", Mode::NotEqual, 1, 3, 2, true},
        {"int same", Mode::NotEqual, 1, 3, 3, false},
        {"bool if", Mode::If, 2, 0, 1, true},
        {"bool if unset", Mode::If, 2, 0, 0, false},
        {"bool ifnot", Mode::IfNot, 2, 0, 0, true},
        {"bool ifnot set", Mode::IfNot, 2, 0, 1, false},
        {"trigger", Mode::If, 3, 0, 1, true},
        {"trigger unset", Mode::If, 3, 0, 0, false},
    };
    const char* names[] = {"speed", "count", "run", "jump"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each row keeps parameter values and machine state from leaking into the
        // next one.
        Engine fresh;
        GameObject* g = GameObject::Create("G");
        auto* ctl = World::current().CreateAsset<RuntimeAnimatorController>();
        ctl->AddParameter("speed", PType::Float);
        ctl->AddParameter("count", PType::Int);
        ctl->AddParameter("run", PType::Bool);
        ctl->AddParameter("jump", PType::Trigger);
        int layer = ctl->AddLayer("Base Layer");
        int from = ctl->AddState(layer, "From", MoveClip("a", 0, 1, WrapMode::Loop));
        int to = ctl->AddState(layer, "To", MoveClip("b", 1, 1, WrapMode::Loop));
        // The duration keeps its default, and the checks rely on that blend outlasting one frame.
        // With a duration of 0 the machine would already be in "To" and IsInTransition would be
        // false.
        ctl->AddTransition(layer, from, to).conditions = {
            RuntimeAnimatorController::MakeCondition(c.mode, c.parameter, c.threshold)};
        auto* a = g->AddComponent<Animator>();
        a->runtimeAnimatorController = ctl;
        switch (c.parameter) {
            case 0:
                a->SetFloat(names[0], c.value);
                break;
            case 1:
                a->SetInteger(names[1], static_cast<int>(c.value));
                break;
            case 2:
                a->SetBool(names[2], c.value != 0);
                break;
            default:
                if (c.value != 0) a->SetTrigger(names[3]);
        }
        fresh.Step(1);
        EXPECT_EQ(a->IsInTransition(0), c.fires);
        EXPECT_EQ(a->GetNextAnimatorStateInfo(0).IsName("To"), c.fires);
    }
}

// Both transitions wait for the same trigger, so a trigger that survived the first one would carry
// the machine from Jump on to Run.
TEST_F(AnimatorTest, TriggerIsConsumedByOneTransition) {
    auto& toJump = controller->AddTransition(base, idle, jumping);
    toJump.conditions = {RuntimeAnimatorController::MakeCondition(Mode::If, jump)};
    toJump.duration = 0.0f;
    auto& again = controller->AddTransition(base, jumping, running);
    again.conditions = {RuntimeAnimatorController::MakeCondition(Mode::If, jump)};
    again.duration = 0.0f;
    Start();
    animator->SetTrigger("jump");
    // Reading the trigger through GetBool does not use it up; the transition on the next frame
    // still sees it.
    EXPECT_TRUE(animator->GetBool("jump"));
    engine.Step(1);
    EXPECT_EQ(Current(), "Jump");
    EXPECT_FALSE(animator->GetBool("jump"));
    // Five more frames give the Jump to Run transition its chance to fire on a leftover trigger.
    engine.Step(5);
    EXPECT_EQ(Current(), "Jump");
    animator->SetTrigger("jump");
    engine.Step(1);
    EXPECT_EQ(Current(), "Run");
}

TEST_F(AnimatorTest, AnyStateTransitionSkipsItselfUnlessAllowed) {
    auto& any = controller->AddAnyStateTransition(base, jumping);
    // A bool stays set, unlike a trigger, so the condition holds on every frame, including those
    // spent in Jump.
    any.conditions = {RuntimeAnimatorController::MakeCondition(Mode::If, run)};
    any.duration = 0.0f;
    any.canTransitionToSelf = false;
    Start();
    animator->SetBool("run", true);
    engine.Step(1);
    EXPECT_EQ(Current(), "Jump");
    // 12 frames are 0.2 s, a quarter of Jump's 0.8 s, so an undisturbed state stands near 0.25.
    // One restarted each frame would stay near 0.
    engine.Step(12);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);  // not restarted every frame
}

TEST_F(AnimatorTest, IsInTransitionDuringACrossFade) {
    Start();
    engine.Step(1);
    // 0.5 s is 30 frames. After 1 + 14 of them the weight is one half and x is halfway from 0 to
    // 10. A single frame moves x by about 0.33, so the 0.2 tolerance catches an error of one
    // frame.
    animator->CrossFadeInFixedTime("Run", 0.5f);
    engine.Step(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Base Layer.Run"));
    engine.Step(14);  // a quarter second in: halfway
    EXPECT_NEAR(x(), 5.0f, 0.2f);
    engine.Step(16);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_NEAR(x(), 10.0f, 1e-4f);
    // The fraction applies to the clip's own 0.5 s, not to the 0.25 s that the state info reports
    // at speed 2. The blend lasts 0.25 s or 15 frames: still running after 10, over after 16.
    // Counted from 0.25 s it would end within 8 frames and the first check would fail.
    animator->CrossFade("Idle", 0.5f);  // half of the Run state's 0.5 s
    engine.Step(10);
    EXPECT_TRUE(animator->IsInTransition(0));
    engine.Step(6);
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, StateInfoLengthsAndTimes) {
    Start();
    // Read before any frame has run, so the query itself has to get the machine ready.
    auto idleInfo = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(idleInfo.IsName("Idle"));
    EXPECT_FLOAT_EQ(idleInfo.length, 1.0f);
    EXPECT_TRUE(idleInfo.loop);
    engine.Step(15);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
    animator->Play("Run");
    auto runInfo = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(runInfo.length, 0.25f);  // a 0.5 s clip at speed 2
    // 15 frames are exactly one 0.25 s pass. The time reads 1 and not 0 because the whole part
    // counts loops instead of wrapping.
    engine.Step(15);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4f);
    animator->Play("Jump");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.8f);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// The transition has no conditions, only an exit time: 0.75 of 0.8 s is 0.6 s, or frame 36. The
// checks sit at frames 35 and 37 so that rounding at the exact frame cannot decide the result.
TEST_F(AnimatorTest, ExitTimeTransitionLeavesAtItsTime) {
    auto& back = controller->AddTransition(base, jumping, idle);
    back.hasExitTime = true;
    back.exitTime = 0.75f;
    back.duration = 0.0f;
    Start();
    animator->Play("Jump");
    engine.Step(35);  // 0.58 s of 0.8
    EXPECT_EQ(Current(), "Jump");
    engine.Step(2);  // 0.617 s > 0.6
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, PlayKeepsAPlayingStateUnlessATimeIsGiven) {
    Start();
    engine.Step(30);
    animator->Play("Idle");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // An explicit 0 restarts the state. It differs from leaving the argument out, since the
    // default kKeepTime is minus infinity.
    animator->Play("Idle", 0, 0.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, LayerWeightsBlendOverTheBase) {
    // Added second, so its index is 1. At weight 0.5 the pose is halfway between Idle's 0 and
    // Aim's 8, giving x = 4; at full weight Aim replaces the base.
    int upper = controller->AddLayer("Upper", 0.5f);
    controller->AddState(upper, "Aim", MoveClip("aim", 8, 1, WrapMode::Loop));
    Start();
    engine.Step(1);
    EXPECT_NEAR(x(), 4.0f, 1e-4f);
    animator->SetLayerWeight(1, 1.0f);
    engine.Step(1);
    EXPECT_NEAR(x(), 8.0f, 1e-4f);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(animator->layerCount(), 2);
}

TEST_F(AnimatorTest, SpeedAndPlaybackHoldTheMachine) {
    Start();
    animator->speed = 0.0f;
    engine.Step(30);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->speed = 2.0f;
    // 15 frames are 0.25 s, doubled by the speed to 0.5 of Idle's 1 s.
    engine.Step(15);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    animator->StartPlayback();
    engine.Step(15);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    animator->StopPlayback();
    animator->Play("Run");
    engine.Step(1);
    EXPECT_EQ(Current(), "Run");
}

// Three rounds with two unknown names must give two warnings, not six. GetBool on "Missing" runs
// before the count is read, so it must not add a third.
TEST_F(AnimatorTest, UnknownNamesWarnOnceEach) {
    Start();
    LogCapture capture;
    for (int i = 0; i < 3; ++i) {
        animator->SetBool("Missing", true);
        animator->Play("Nowhere");
    }
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 2u);
}

// Skips Start() on purpose: the component exists but has no controller, and queries must still
// answer, with an empty state name.
TEST_F(AnimatorTest, WithoutAControllerNothingHappens) {
    animator = go->AddComponent<Animator>();
    LogCapture capture;
    animator->Play("Idle");
    engine.Step(2);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).name.empty());
}

TEST(AnimatorContent, HumanoidControllerLoadsCompletely) {
    Engine engine;
    // Created before the load so that messages logged while parsing are counted.
    LogCapture capture;
    auto* controller = Resources::Load<RuntimeAnimatorController>("Humanoid");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(capture.Count(LogSeverity::Warning) + capture.Count(LogSeverity::Error), 0u);
    ASSERT_EQ(controller->layers.size(), 1u);
    EXPECT_EQ(controller->animationClips().size(), 6u);
    EXPECT_GE(controller->FindParameter("Dead"), 0);
}

// The five errors are the type "Colour", the default state "Missing", the state without a name,
// the target "Nowhere" and the parameter "Nope". Idle and Run have no clip, and that is not an
// error.
TEST(AnimatorContent, BrokenControllerEntriesAreReportedAndSkipped) {
    Engine engine;
    LogCapture capture;
    auto c = RuntimeAnimatorController::FromJson(nlohmann::json::parse(R"({
        "parameters": [{"name": "Run", "type": "Bool"}, {"name": "Bad", "type": "Colour"}],
        "layers": [{"name": "Base Layer", "defaultState": "Missing",
            "states": [{"name": "Idle"}, {"name": "Run"}, {"clip": "x"}],
            "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "mode": "If"}]},
                            {"from": "Idle", "to": "Nowhere"},
                            {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Nope"}]}]}]})"),
                                                 "test.json");
    EXPECT_EQ(capture.Count(LogSeverity::Error), 5u);
    ASSERT_EQ(c->layers.size(), 1u);
    EXPECT_EQ(c->layers[0].states.size(), 2u);
    EXPECT_EQ(c->layers[0].states[0].transitions.size(), 1u);
    EXPECT_EQ(c->parameters.size(), 1u);
}

TEST(AnimatorContent, MembersOfTheWrongKindAreOneErrorEachNotAThrow) {
    Engine engine;
    LogCapture capture;
    // Declared outside the macro because the statement inside ASSERT_NO_THROW has its own scope,
    // and the result is needed afterwards.
    std::unique_ptr<RuntimeAnimatorController> c;
    ASSERT_NO_THROW(c = RuntimeAnimatorController::FromJson(nlohmann::json::parse(R"({
        "parameters": [{"name": "Run", "type": "Bool", "default": "yes"}],
        "layers": [{"name": 4, "weight": "heavy", "ikPass": 1, "mask": "Hips",
            "states": [{"name": "Idle", "tag": 7, "loop": "always", "speed": 1e300}, {"name": "Run"}],
            "transitions": [{"from": "Idle", "to": "Run", "hasExitTime": "no", "duration": "short",
                             "conditions": [{"parameter": "Run", "mode": 3}]},
                            {"from": "Run", "to": "Idle", "conditions": {"parameter": "Run"}}],
            "anyState": "Run"}]})"),
                                                            "wrong.json"));
    // default, name, weight, ikPass, mask, tag, loop, speed, hasExitTime, duration, mode, conditions,
    // anyState
    EXPECT_EQ(capture.Count(LogSeverity::Error), 13u);
    for (const auto& m : capture.messages()) {
        if (m.severity == LogSeverity::Error) {
            // rfind with position 0 can only match at the start, so this tests that the message
            // begins with the source name.
            EXPECT_EQ(m.text.rfind("wrong.json: ", 0), 0u) << m.text;
        }
    }
    ASSERT_EQ(c->layers.size(), 1u);
    EXPECT_EQ(c->layers[0].name, "Base Layer");
    EXPECT_EQ(c->layers[0].states.size(), 2u);
    // 1e300 is a valid JSON number but far beyond the range of a float; it is reported and the
    // speed stays at 1.
    EXPECT_FLOAT_EQ(c->layers[0].states[0].speed, 1.0f);
    EXPECT_EQ(c->layers[0].states[0].transitions.size(), 0u) << "the bad condition leaves its transition out";
    EXPECT_EQ(c->layers[0].states[1].transitions.size(), 1u)
        << "a condition list of the wrong kind is no conditions";
}

}  // namespace

namespace {

// Reaches for a point with the left hand and looks at another.
class Reacher : public Behaviour {
  public:
    Vector3 handTarget;
    Vector3 lookTarget;
    // Goes up once per callback, so it shows both that the IK pass ran and how often.
    int calls = 0;
    // Goals are set again on each call from the current targets, so a test can move a target
    // between steps and see it on the next frame.
    void OnAnimatorIK(int layer) override {
        ++calls;
        auto* animator = GetComponent<Animator>();
        animator->SetIKPosition(AvatarIKGoal::LeftHand, handTarget);
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
        animator->SetIKRotation(AvatarIKGoal::LeftHand, Quaternion::Euler(0, 90, 0));
        animator->SetIKRotationWeight(AvatarIKGoal::LeftHand, layer == 0 ? 1.0f : 0.0f);
        animator->SetLookAtPosition(lookTarget);
        // All of the turn goes to the head, none to body or eyes, and the clamp is 0 instead of
        // the default 0.5. The test expects the head to face the target within a degree.
        animator->SetLookAtWeight(1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    }
};

class RigIK : public ::testing::Test {
  protected:
    Engine engine;
    GameObject* rig = Object::Instantiate(Resources::Load<GameObject>("HumanoidRig"));
    // The lambda runs during member initialization and uses `rig`, so it has to stay below it.
    Animator* animator = [this] {
        // The rig brings its own Animation component; switched off, it cannot pose the same bones
        // as the Animator.
        rig->GetComponent<Animation>()->SetEnabled(false);
        auto* a = rig->AddComponent<Animator>();
        a->runtimeAnimatorController = Resources::Load<RuntimeAnimatorController>("Humanoid");
        return a;
    }();
};

TEST_F(RigIK, BonesAreFoundByName) {
    for (int b = 0; b < static_cast<int>(HumanBodyBones::LastBone); ++b) {
        auto bone = static_cast<HumanBodyBones>(b);
        // The rig has no such bones, so GetBoneTransform must return null for them, and the avatar
        // must count as human all the same.
        bool present = bone != HumanBodyBones::Neck && bone != HumanBodyBones::LeftShoulder &&
                       bone != HumanBodyBones::RightShoulder;
        Transform* t = animator->GetBoneTransform(bone);
        EXPECT_EQ(t != nullptr, present) << Avatar::BoneName(bone);
        if (t) {
            EXPECT_EQ(t->gameObject()->name(), Avatar::BoneName(bone));
        }
    }
    EXPECT_TRUE(animator->isHuman());
}

TEST_F(RigIK, GoalsAndLookAtAreAppliedAfterOnAnimatorIK) {
    // Sets the flag in the loaded controller itself, as Animator has no switch of its own for it.
    // As loaded, the controller has no IK pass, which NoIKPassMeansNoCallback depends on.
    const_cast<RuntimeAnimatorController*>(animator->runtimeAnimatorController.get())->layers[0].ikPass =
        true;
    auto* reacher = rig->AddComponent<Reacher>();
    Transform* chest = animator->GetBoneTransform(HumanBodyBones::Chest);
    // About 0.47 units from the chest, near enough for the arm to reach, so the hand has to land
    // on the target.
    reacher->handTarget = chest->position() + Vector3(-0.3f, 0.1f, 0.35f);
    reacher->lookTarget = rig->transform()->position() + Vector3(3, 1.7f, 3);
    engine.Step(1);
    EXPECT_EQ(reacher->calls, 1);
    Transform* hand = animator->GetBoneTransform(HumanBodyBones::LeftHand);
    EXPECT_LT(Vector3::Distance(hand->position(), reacher->handTarget), 0.01f);
    EXPECT_LT(Quaternion::Angle(hand->rotation(), Quaternion::Euler(0, 90, 0)), 0.5f);
    Transform* head = animator->GetBoneTransform(HumanBodyBones::Head);
    Vector3 toTarget = (reacher->lookTarget - head->position()).normalized();
    EXPECT_LT(Vector3::Angle(head->forward(), toTarget), 1.0f);
    // Out of reach: the arm stretches towards the goal.
    reacher->handTarget = chest->position() + Vector3(-5, 0, 0);
    engine.Step(1);
    Vector3 shoulder = animator->GetBoneTransform(HumanBodyBones::LeftUpperArm)->position();
    // The hand cannot arrive at a target 5 units away, so the directions from the upper arm are
    // compared instead of the distance.
    EXPECT_LT(Vector3::Angle(hand->position() - shoulder, reacher->handTarget - shoulder), 1.0f);
}

TEST_F(RigIK, NoIKPassMeansNoCallback) {
    auto* reacher = rig->AddComponent<Reacher>();
    engine.Step(3);
    EXPECT_EQ(reacher->calls, 0);
}

TEST_F(RigIK, HumanoidMachineRunsItsStates) {
    engine.Step(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetBool("Walk", true);
    // Half a second must be enough to finish the blend, because the check reads the current state
    // and not the next one.
    engine.Step(30);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    animator->SetTrigger("Dead");
    engine.Step(30);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Die"));
    // Walk is still set during these two seconds, yet the machine must not leave Die. The low hips
    // then show that the pose reached the bones and not just that the state name changed.
    engine.Step(120);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Die"));
    EXPECT_LT(animator->GetBoneTransform(HumanBodyBones::Hips)->localPosition().y, 0.3f);
}

}  // namespace
