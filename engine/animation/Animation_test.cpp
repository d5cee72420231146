/*
 * Tests the Animation component by playing small linear clips on a real Engine and reading back
 * the pose, the state times and the received events. The fixture builds a root with a child arm,
 * and AddMove makes clips whose x value shows directly which time was sampled. The expected values
 * count 60 frames to the second, so engine.Step(15) stands for a quarter of a second. Most tests
 * go through the fixture; the last loads a scene from JSON instead.
 */
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/LogCapture.h"

namespace {

// A component whose float fields a clip drives, and which counts the events it receives.
class CameraSway : public Behaviour {
  public:
    float yawAmount = 0.0f;
    // Counts FootStep events, and also serves as the integer field that a curve cannot drive in
    // CurvesOnMissingTargetsWarnOnce.
    int steps = 0;
    int hits = 0;
    int lastArgument = 0;
    void FootStep() { ++steps; }
    void Hit(int amount) {
        ++hits;
        lastArgument = amount;
    }
};

}  // namespace

// Clips reach the component through these registered names: curves look up the fields, and events
// look up the methods through SendMessage.
REGISTER_COMPONENT(CameraSway, Behaviour) {
    FIELDS(yawAmount, steps);
    METHODS(FootStep, Hit);
}

namespace {

class AnimationTest : public ::testing::Test {
  protected:
    // Declared first because members are initialised in order, and the objects below are created
    // while the engine exists.
    Engine engine;
    GameObject* root = GameObject::Create("Thing");
    Transform* arm = [this] {
        GameObject* a = GameObject::Create("Arm");
        a->transform()->SetParent(root->transform(), false);
        return a->transform();
    }();
    Animation* animation = [this] {
        auto* anim = root->AddComponent<Animation>();
        // Keeps clips from starting by themselves, so each test decides when playback begins.
        anim->playAutomatically = false;
        return anim;
    }();

    // A clip that moves the arm's x from `from` to `to` over `length` seconds.
    AnimationClip* AddMove(const std::string& name, float from, float to, float length = 1.0f) {
        auto* clip = World::current().CreateAsset<AnimationClip>();
        clip->SetName(name);
        // The curve is linear, so with from 0, to 10 and length 1 an x of 2.5 means the clip was
        // sampled at 0.25 s.
        clip->SetCurve("Arm", "Transform", "localPosition.x", AnimationCurve::Linear(0, from, length, to));
        animation->AddClip(clip, name);
        return clip;
    }
    float x() const { return arm->localPosition().x; }
};

// Expected x at 0, 2 and 3 seconds of a 2 s clip running from 0 to 10.
struct WrapCase {
    WrapMode mode;
    float atStart, atEnd, pastEnd;
};

// At 2 s Loop has already wrapped to the start and gives 0, while PingPong is at its turning point
// and gives 10. At 3 s both sample the clip at 1 s, hence 5. Default ends up as Once and holds the
// end.
TEST_F(AnimationTest, WrapModesAtStartEndAndOneAndAHalfLengths) {
    AddMove("move", 0, 10, 2.0f);
    const WrapCase cases[] = {
        {WrapMode::Once, 0, 10, 10},    {WrapMode::Clamp, 0, 10, 10},        {WrapMode::Loop, 0, 0, 5},
        {WrapMode::PingPong, 0, 10, 5}, {WrapMode::ClampForever, 0, 10, 10}, {WrapMode::Default, 0, 10, 10},
    };
    AnimationState* state = animation->GetState("move");
    ASSERT_NE(state, nullptr);
    EXPECT_FLOAT_EQ(state->length(), 2.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        state->SetWrapMode(c.mode);
        animation->Play("move");
        const float times[] = {0.0f, 2.0f, 3.0f};
        const float expected[] = {c.atStart, c.atEnd, c.pastEnd};
        for (int i = 0; i < 3; ++i) {
            state->SetTime(times[i]);
            // Samples without stepping the engine, so the time is exactly the one just set.
            animation->Sample();
            EXPECT_NEAR(x(), expected[i], 1e-4f) << "at " << times[i];
        }
    }
}

// Ninety frames are 1.5 s of a 1 s clip. Once leaves the arm at the end pose although the state's
// time is back at 0; ClampForever stays in play, and its time reaches 1.5 lengths while the pose
// holds.
TEST_F(AnimationTest, OnceStopsAtTheEndPoseWhileClampForeverKeepsCounting) {
    AddMove("move", 0, 10);
    animation->Play("move");
    engine.Step(90);
    EXPECT_FALSE(animation->IsPlaying("move"));
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_NEAR(x(), 10.0f, 1e-4f);
    EXPECT_EQ(animation->GetState("move")->time(), 0.0f);

    animation->GetState("move")->SetWrapMode(WrapMode::ClampForever);
    animation->Play("move");
    engine.Step(90);
    EXPECT_TRUE(animation->IsPlaying("move"));
    EXPECT_NEAR(animation->GetState("move")->normalizedTime(), 1.5f, 1e-3f);
    EXPECT_NEAR(x(), 10.0f, 1e-4f);
}

// The state starts with Default and so follows the component. Once it has a mode of its own, later
// changes to the component's field no longer reach it.
TEST_F(AnimationTest, ComponentWrapModeAppliesToStatesWithoutTheirOwn) {
    AddMove("move", 0, 10);
    AnimationState* state = animation->GetState("move");
    animation->SetWrapMode(WrapMode::Loop);
    EXPECT_EQ(state->effectiveWrapMode(), WrapMode::Loop);
    state->SetWrapMode(WrapMode::Once);
    EXPECT_EQ(state->effectiveWrapMode(), WrapMode::Once);
    animation->wrapMode = WrapMode::PingPong;  // a scene file sets the field; the state's own mode wins
    EXPECT_EQ(state->effectiveWrapMode(), WrapMode::Once);
}

// Play finds time 0 with a negative speed and moves the time to the length, 1. After 15 frames it
// is 0.75, so x is 7.5; 60 more frames carry it below 0, which ends the clip at the start pose.
TEST_F(AnimationTest, NegativeSpeedPlaysFromTheEndBackwards) {
    AddMove("move", 0, 10);
    AnimationState* state = animation->GetState("move");
    state->SetSpeed(-1.0f);
    animation->Play("move");
    EXPECT_FLOAT_EQ(state->time(), 1.0f);
    engine.Step(15);
    EXPECT_NEAR(x(), 7.5f, 1e-3f);
    EXPECT_NEAR(state->normalizedTime(), 0.75f, 1e-4f);
    engine.Step(60);
    EXPECT_FALSE(animation->IsPlaying("move"));
    EXPECT_NEAR(x(), 0.0f, 1e-4f);
}

TEST_F(AnimationTest, NormalizedTimeWriteTakesEffectOnTheNextSample) {
    AddMove("move", 0, 10);
    AnimationState* state = animation->GetState("move");
    state->SetNormalizedTime(0.25f);
    animation->Play("move");  // a stopped state keeps a time written before Play
    animation->Sample();
    EXPECT_NEAR(x(), 2.5f, 1e-4f);
    state->SetNormalizedTime(0.5f);
    engine.Step(1);
    // The written time is the base for the frame's advance, so one frame later the sample lies a
    // sixtieth of a second past the middle.
    EXPECT_NEAR(x(), 10.0f * (0.5f + 1.0f / 60.0f), 1e-3f);
    EXPECT_NEAR(state->time(), 0.5f + 1.0f / 60.0f, 1e-5f);
}

// Clip a holds x at 0 and b holds it at 10, so x shows b's share of the blend. Halfway through the
// 0.5 s fade both weigh 0.5 and x is 5.
TEST_F(AnimationTest, CrossFadeMovesTheWeightsOverTheFade) {
    AddMove("a", 0, 0);
    AddMove("b", 10, 10);
    animation->Play("a");
    animation->CrossFade("b", 0.5f);
    engine.Step(15);
    EXPECT_NEAR(animation->GetState("a")->weight(), 0.5f, 1e-3f);
    EXPECT_NEAR(animation->GetState("b")->weight(), 0.5f, 1e-3f);
    EXPECT_NEAR(x(), 5.0f, 1e-2f);
    engine.Step(15);
    // Reaching zero weight at the end of the fade stops the outgoing state; it does not keep
    // running unseen.
    EXPECT_FALSE(animation->IsPlaying("a"));
    EXPECT_TRUE(animation->IsPlaying("b"));
    EXPECT_NEAR(animation->GetState("b")->weight(), 1.0f, 1e-5f);
    EXPECT_NEAR(x(), 10.0f, 1e-4f);
}

// Thirty frames outlast the 0.2 s fade. If the upper layer survives, its full weight hides b and x
// is 3; with StopAll it is gone and b's 10 shows.
TEST_F(AnimationTest, CrossFadeModesStopTheSameLayerOrEverything) {
    for (PlayMode mode : {PlayMode::StopSameLayer, PlayMode::StopAll}) {
        AddMove("a", 0, 0);
        AddMove("b", 10, 10);
        AddMove("upper", 3, 3);
        animation->GetState("upper")->SetLayer(1);
        animation->Play("a");
        animation->Play("upper");
        animation->CrossFade("b", 0.2f, mode);
        engine.Step(30);
        EXPECT_FALSE(animation->IsPlaying("a"));
        EXPECT_EQ(animation->IsPlaying("upper"), mode == PlayMode::StopSameLayer);
        EXPECT_NEAR(x(), mode == PlayMode::StopSameLayer ? 3.0f : 10.0f, 1e-4f);
        animation->Stop();
    }
}

// A weight of 0.25 on the top layer leaves 0.75 for the base: 10 * 0.25 + 0 * 0.75 = 2.5. At full
// weight nothing is left for the base. A fade time of zero sets the weight at once.
TEST_F(AnimationTest, HigherLayersTakeTheirWeightFirst) {
    AddMove("base", 0, 0);
    AddMove("top", 10, 10);
    animation->GetState("top")->SetLayer(2);
    animation->Play("base");
    animation->Blend("top", 0.25f, 0.0f);
    engine.Step(1);
    EXPECT_NEAR(x(), 2.5f, 1e-4f);
    animation->Blend("top", 1.0f, 0.0f);
    engine.Step(1);
    EXPECT_NEAR(x(), 10.0f, 1e-4f);
}

TEST_F(AnimationTest, PlayStopsOthersOnTheLayerAndDoesNotRewind) {
    AddMove("a", 0, 10);
    AddMove("b", 0, 10);
    animation->Play("a");
    engine.Step(30);
    // Playing a clip that already runs leaves its time at 0.5 s instead of restarting it.
    animation->Play("a");
    EXPECT_NEAR(animation->GetState("a")->time(), 0.5f, 1e-4f);
    animation->Play("b");
    EXPECT_FALSE(animation->IsPlaying("a"));
    animation->Rewind("b");
    EXPECT_EQ(animation->GetState("b")->time(), 0.0f);
}

TEST_F(AnimationTest, FloatFieldCurveWritesTheComponentField) {
    auto* sway = root->AddComponent<CameraSway>();
    auto* clip = World::current().CreateAsset<AnimationClip>();
    clip->SetName("CameraJump");
    // Binds by type handle, where other tests give the component's name as text. The value climbs
    // to 4 in one second, so 30 frames give 2.
    clip->SetCurve("", TypeRegistry::Of<CameraSway>(), "yawAmount", AnimationCurve::Linear(0, 0, 1, 4));
    animation->AddClip(clip, "CameraJump");
    animation->CrossFade("CameraJump", 0.0f, PlayMode::StopAll);
    engine.Step(30);
    EXPECT_NEAR(sway->yawAmount, 2.0f, 1e-3f);
}

// Three of the four curves cannot be bound: a missing child, a field that is not a float and an
// unknown axis. Thirty frames must still give just three warnings, one for each broken curve.
TEST_F(AnimationTest, CurvesOnMissingTargetsWarnOnce) {
    root->AddComponent<CameraSway>();
    auto* clip = World::current().CreateAsset<AnimationClip>();
    clip->SetName("broken");
    clip->SetCurve("NoSuchChild", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("", "CameraSway", "steps", AnimationCurve::Linear(0, 0, 1, 1));  // an int field
    clip->SetCurve("Arm", "Transform", "localPosition.q", AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("Arm", "Transform", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 1));
    animation->AddClip(clip, "broken");
    LogCapture capture;
    animation->Play("broken");
    engine.Step(30);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 3u);
    EXPECT_NEAR(arm->localPosition().y, 0.5f, 1e-3f);  // the good curve still plays
}

TEST_F(AnimationTest, EventsFireOncePerPass) {
    auto* receiver = root->AddComponent<CameraSway>();
    AnimationClip* clip = AddMove("walk", 0, 1);
    clip->AddEvent({0.5f, "Hit", 7});
    clip->AddEvent({0.0f, "FootStep", {}});
    AnimationState* state = animation->GetState("walk");
    state->SetWrapMode(WrapMode::Loop);
    animation->Play("walk");
    engine.Step(180);  // three passes
    EXPECT_EQ(receiver->hits, 3);
    EXPECT_EQ(receiver->lastArgument, 7);
    EXPECT_EQ(receiver->steps, 3);  // at 0, 1 and 2 seconds

    receiver->hits = receiver->steps = 0;
    state->SetWrapMode(WrapMode::Once);
    // Sets the time back to 0, so the next Play fires the event at 0 again.
    animation->Stop();
    animation->Play("walk");
    engine.Step(180);
    EXPECT_EQ(receiver->hits, 1);
    EXPECT_EQ(receiver->steps, 1);

    receiver->hits = 0;
    state->SetWrapMode(WrapMode::PingPong);
    animation->Play("walk");
    engine.Step(120);  // forward and back: the middle is passed twice
    EXPECT_EQ(receiver->hits, 2);
}

// No component on the root has a method of that name. Half a second passes the event at 0.2 s, and
// nothing may be logged.
TEST_F(AnimationTest, EventsWithoutReceiverAreSwallowed) {
    AnimationClip* clip = AddMove("walk", 0, 1);
    clip->AddEvent({0.2f, "ExecuteEvent", {}});
    LogCapture capture;
    animation->Play("walk");
    engine.Step(30);
    EXPECT_EQ(capture.Count(LogSeverity::Warning) + capture.Count(LogSeverity::Error), 0u);
}

// Time stands still while disabled: 15 frames before and 15 after give 0.5 s in total, so x ends
// at 5.
TEST_F(AnimationTest, DisabledComponentFreezesThePose) {
    AddMove("move", 0, 10);
    animation->Play("move");
    engine.Step(15);
    float held = x();
    animation->SetEnabled(false);
    engine.Step(15);
    EXPECT_FLOAT_EQ(x(), held);
    EXPECT_NEAR(animation->GetState("move")->time(), 0.25f, 1e-4f);
    animation->SetEnabled(true);
    engine.Step(15);
    EXPECT_NEAR(x(), 5.0f, 1e-3f);
}

TEST_F(AnimationTest, DefaultClipPlaysAutomaticallyOnEnable) {
    GameObject* go = GameObject::Create("Auto");
    // Inactive during set-up, so that the clip is already assigned when the component is enabled.
    go->SetActive(false);
    auto* anim = go->AddComponent<Animation>();
    auto* clip = World::current().CreateAsset<AnimationClip>();
    clip->SetName("spin");
    clip->SetCurve("", "Transform", "localEulerAngles.y", AnimationCurve::Linear(0, 0, 1, 90));
    anim->clip = clip;
    go->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("spin"));
    // The clip was only assigned to the field, yet it can be found under its own name.
    EXPECT_EQ(anim->GetClip("spin"), clip);
    engine.Step(30);
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 45.0f, 0.1f);
}

// Play and CrossFade warn about an unknown name; the two queries stay silent, which leaves a count
// of two.
TEST_F(AnimationTest, UnknownStateNamesWarn) {
    LogCapture capture;
    EXPECT_FALSE(animation->Play("nothing"));
    animation->CrossFade("nothing");
    EXPECT_FALSE(animation->IsPlaying("nothing"));
    EXPECT_EQ(animation->GetState("nothing"), nullptr);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 2u);
}

// The curves hold twice the y and w of a 90 degree turn, a quaternion of length 2. The arm turns
// by 90 degrees only if the result is brought back to unit length.
TEST_F(AnimationTest, QuaternionCurvesAreNormalised) {
    auto* clip = World::current().CreateAsset<AnimationClip>();
    clip->SetName("turn");
    Quaternion q = Quaternion::Euler(0, 90, 0);
    clip->SetCurve("Arm", "Transform", "localRotation.y", AnimationCurve::Constant(0, 1, q.y * 2));
    clip->SetCurve("Arm", "Transform", "localRotation.w", AnimationCurve::Constant(0, 1, q.w * 2));
    animation->AddClip(clip, "turn");
    animation->Play("turn");
    engine.Step(1);
    EXPECT_NEAR(arm->localEulerAngles().y, 90.0f, 0.01f);
}

}  // namespace

namespace {

TEST(AnimationScene, FieldsComeFromSceneFiles) {
    Engine engine;
    // Created before the load so that errors logged while loading are counted too.
    LogCapture capture;
    auto roots = SceneLoader::LoadSceneJson(nlohmann::json::parse(R"({"objects": [
        {"id": 1, "name": "Walker", "components": [{"type": "Animation", "fields": {
            "clip": "walk", "clips": ["walk", "run"], "wrapMode": "PingPong", "playAutomatically": true}}]}]})"),
                                            "test");
    ASSERT_EQ(roots.size(), 1u);
    auto* animation = roots[0]->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->wrapMode, WrapMode::PingPong);
    // The default clip is also in the list and is counted once.
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_TRUE(animation->IsPlaying("walk"));
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
}

}  // namespace
