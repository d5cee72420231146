/*
 * Builds the city's pedestrians out of boxes, generated curves and computed sound samples. Build
 * makes the handler with its screams first, then one set of animation states shared by all
 * templates, then the templates, and last a footpath for each block, which is handed the list of
 * templates. The clips find the limbs by object name, so the names in BuildPedestrian and the
 * curve paths in Swing and Flinch must stay the same. Heights are measured from the middle of the
 * body, where the root stands.
 */
#include "game/city/CityPedestrians.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "game/city/CityGenerator.h"
#include "game/city/CityMaterials.h"
#include "game/city/CityObjects.h"
#include "game/city/pedestrians/IndividualHandlerExtended.h"
#include "game/city/pedestrians/IndividualPath.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/city/pedestrians/PedestrianIndividual.h"
#include "game/framework/foundation/BasicFunctions.h"

namespace {

constexpr int kPedestrianLayer = 13;
constexpr float kBodyHeight = 2.0f;  // the character controller's height; the root stands at its middle
constexpr float kBodyRadius = 0.3f;
constexpr float kRagdollMass = 60.0f;
// Swing turns the legs and arms about these heights, so the limb boxes hang below their pivots
// instead of being centred on them.
constexpr float kHip = -0.05f;     // the legs' pivots, below the root
constexpr float kShoulder = 0.6f;  // the arms' pivots
constexpr float kHitTime = 0.3f;   // as long as a pedestrian's hit reaction
constexpr int kScreamRate = 22050;
constexpr float kScreamLength = 0.9f;
constexpr float kPi = 3.14159265f;
// Starting pitches of the two screams of each gender, in hertz.
constexpr float kMaleScreams[2] = {330.0f, 280.0f};
constexpr float kFemaleScreams[2] = {620.0f, 540.0f};

// Each template a look and a walk of its own.
struct Look {
    Color shirt;
    GenericIndividual::cGender gender;
    float walkingSpeed;
};
// Indexed by template number. The array takes its size from kTemplates, so raising that constant
// without adding rows would leave zeroed looks with a walking speed of 0.
const Look kLooks[CityPedestrians::kTemplates] = {
    {{0.85f, 0.45f, 0.70f, 1}, GenericIndividual::cGender::female, 1.6f},
    {{0.95f, 0.95f, 0.95f, 1}, GenericIndividual::cGender::male, 1.8f},
    {{0.30f, 0.65f, 0.85f, 1}, GenericIndividual::cGender::male, 1.5f},
    {{0.90f, 0.55f, 0.20f, 1}, GenericIndividual::cGender::female, 1.7f},
};

// Samples one full sine wave at nine evenly spaced keys. The first and last keys have the same
// value, so a looping clip repeats without a jump. With period 1, amplitude 25 and phase 0, the
// key at 0.25 s is 25 and the one at 0.75 s is -25. An amplitude of 0 gives a flat curve, which
// keeps a limb still.
AnimationCurve Pendulum(float period, float amplitude, float phase) {
    constexpr int kSteps = 8;
    AnimationCurve curve;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = period * static_cast<float>(i) / kSteps;
        curve.AddKey(t, amplitude * std::sin(2.0f * kPi * static_cast<float>(i) / kSteps + phase));
    }
    return curve;
}

}  // namespace

void CityPedestrians::Build(std::vector<GameObject*>& roots) {
    GameObject* pedestrians = CityObjects::Make("Pedestrians", nullptr);
    roots.push_back(pedestrians);
    auto* handler = pedestrians->AddComponent<IndividualHandlerExtended>();
    handler->jumpForIndividualPathPoint = kPointsPerFrame;
    for (int i = 0; i < 2; ++i) {
        handler->maleScreamSoundList.emplace_back(
            Scream("Male Scream " + std::to_string(i + 1), kMaleScreams[i]));
        handler->femaleScreamSoundList.emplace_back(
            Scream("Female Scream " + std::to_string(i + 1), kFemaleScreams[i]));
    }
    // The templates stand on the airport apron, 40 m in from its corner. Their parent is at height
    // 1 because a root is the middle of a body 2 m tall, which puts the feet at 0.
    GameObject* templates =
        CityObjects::Make("Pedestrian Templates", pedestrians,
                          Vector3(layout_.apron.minX + 40.0f, 1.0f, layout_.apron.minZ + 40.0f));
    // Created once and given to every template; they differ in shirt, gender and walking speed,
    // not in their moves.
    RuntimeAnimatorController* moves = BuildMoves();
    std::vector<Ref<GenericIndividual>> people;
    for (int i = 0; i < kTemplates; ++i)
        people.emplace_back(
            BuildPedestrian(templates, i, kLooks[i].shirt, moves)->GetComponent<PedestrianIndividual>());
    // The paths come after the templates because each path receives the finished list. The search
    // below passes true so that inactive paths are included.
    GameObject* paths = CityObjects::Make("Pedestrian Paths", pedestrians);
    for (const CityBlock& b : layout_.blocks) BuildFootpath(paths, b);
    for (IndividualPath* path : paths->GetComponentsInChildren<IndividualPath>(true))
        path->IndividualTemplateList = people;
}

// A loop round the block's sidewalk, anticlockwise seen from above, one point every few metres.
void CityPedestrians::BuildFootpath(GameObject* parent, const CityBlock& block) {
    // Half the sidewalk's width puts the loop along its middle: 2 m in from the block's edge for a
    // sidewalk of 4 m.
    const float inset = layout_.params.sidewalkWidth * 0.5f;
    const CityRect& a = block.area;
    // The trigger boxes float clear of the sidewalk, so the physics never pairs them with the ground.
    const float y = CityGenerator::kCurbHeight + kPointTrigger * 0.5f + 0.2f;
    // Neighbouring entries must share a side of the block, since the loop below walks from each
    // corner to the next and from the last back to the first.
    const Vector3 corners[4] = {{a.minX + inset, y, a.minZ + inset},
                                {a.maxX - inset, y, a.minZ + inset},
                                {a.maxX - inset, y, a.maxZ - inset},
                                {a.minX + inset, y, a.maxZ - inset}};
    const Vector3 centre = a.center(y);
    GameObject* pathObj = CityObjects::Make(
        "Footpath " + std::to_string(block.i) + "-" + std::to_string(block.j), parent, centre);
    auto* path = pathObj->AddComponent<IndividualPath>();
    path->bidirectional = true;
    int n = 0;
    for (int side = 0; side < 4; ++side) {
        const Vector3 from = corners[side];
        const Vector3 to = corners[(side + 1) % 4];
        // Rounding down makes the real spacing at least kPointSpacing on a side longer than that:
        // 126 m gives 126 / 30 = 4 steps of 31.5 m. The minimum of 1 keeps the corner point and
        // avoids dividing by zero on a short side.
        const int steps = std::max(1, static_cast<int>(Vector3::Distance(from, to) / kPointSpacing));
        // Stops before the far corner, which is the first point of the next side; including it
        // would put two points on each corner. Four sides of 126 m give 16 points.
        for (int s = 0; s < steps; ++s) {
            const Vector3 at = Vector3::Lerp(from, to, static_cast<float>(s) / steps);
            ++n;
            // The path object stands at the block's centre, so the centre is taken off to get a
            // position relative to it. Both have the same height, which leaves a local height of
            // 0.
            GameObject* go = CityObjects::Make(
                "NormalPoint_" + foundation::BasicFunctions::GetStringNormalizedCounterForMiles(n), pathObj,
                at - centre);
            go->transform()->SetForward(to - from);
            CityObjects::AddBox(go, Vector3::zero, Vector3(kPointTrigger, kPointTrigger, kPointTrigger),
                                true);
            auto* point = go->AddComponent<IndividualPathPoint>();
            // Counts on across all four sides, starting from 1, and matches the number in the
            // object's name.
            point->index = n;
            point->originalBoxColliderSize = Vector3(kPointTrigger, kPointTrigger, kPointTrigger);
        }
    }
    path->CloseActualPath();
    // Linking waits until the path is closed, so it covers whatever children the path has by then,
    // in child order. It relies on the path object having only points as its children.
    for (int i = 0; i < pathObj->transform()->childCount(); ++i) {
        auto* point = pathObj->transform()->GetChild(i)->gameObject()->GetComponent<IndividualPathPoint>();
        point->linkedPath = path;
        path->NormalIndividualPathPointList.emplace_back(point);
    }
}

// Child 0 holds the layer object and the death effect; "Character" carries the animator and is the
// ragdoll's one body.
GameObject* CityPedestrians::BuildPedestrian(GameObject* parent, int index, const Color& shirt,
                                             RuntimeAnimatorController* moves) {
    GameObject* root =
        CityObjects::Make("Pedestrian " + std::to_string(index), parent, Vector3(index * 2.0f, 0, 0));
    root->SetLayer(kPedestrianLayer);
    auto* controller = root->AddComponent<CharacterController>();
    controller->height = kBodyHeight;
    controller->radius = kBodyRadius;
    auto* agent = root->AddComponent<NavMeshAgent>();
    agent->radius = kBodyRadius;
    agent->height = kBodyHeight;
    // The root is at the middle of the body, so the agent has to hold it half a height, 1 m, above
    // the navigation mesh.
    agent->baseOffset = kBodyHeight * 0.5f;
    // The templates are built with navigation off; walking needs the agent to be switched on
    // later.
    agent->SetEnabled(false);

    // Has to be made before "Character" to become child 0 of the root.
    GameObject* looks = CityObjects::Make("Looks", root);
    CityObjects::Make("Layer", looks);
    // A flat slab centred 2 cm above the soles: -1 + 0.02 = -0.98 from the root. It is switched
    // off below until a death shows it.
    GameObject* blood = CityObjects::Block(
        "Death Effect", looks, Vector3(0, -kBodyHeight * 0.5f + 0.02f, 0), Vector3(1.4f, 0.02f, 1.4f),
        materials_.Solid("CityBlood", Color(0.45f, 0.02f, 0.02f, 1)), false);
    blood->SetActive(false);

    GameObject* character = CityObjects::Make("Character", root);
    character->SetLayer(kPedestrianLayer);
    CityObjects::AddBox(character, Vector3(0, 0, 0), Vector3(0.5f, kBodyHeight * 0.9f, 0.3f));
    auto* body = character->AddComponent<Rigidbody>();
    body->mass = kRagdollMass;
    // Kinematic, so that gravity and collisions don't move the body while the animator poses it; a
    // ragdoll needs this cleared.
    body->isKinematic = true;
    Material* skin = materials_.Solid("CitySkin", Color(0.90f, 0.72f, 0.58f, 1));
    Material* trousers = materials_.Solid("CityTrousers", Color(0.20f, 0.22f, 0.30f, 1));
    // The index is part of the name because every template has its own shirt colour, while skin
    // and trousers use one name for all.
    Material* top = materials_.Solid("CityShirt " + std::to_string(index), shirt);
    // Chest and head hang from this pivot, so a hit reaction tips them together. The arms belong
    // to "Character" instead and don't follow the torso.
    GameObject* torso = CityObjects::Make("Torso", character, Vector3(0, 0.3f, 0));
    CityObjects::Block("Chest", torso, Vector3::zero, Vector3(0.5f, 0.7f, 0.3f), top, false);
    CityObjects::Block("Head", torso, Vector3(0, 0.55f, 0), Vector3(0.28f, 0.3f, 0.28f), skin, false);
    for (const char* side : {"L", "R"}) {
        // The legs sit 0.12 m to either side. The arms use 2.6 times that, 0.312 m, so a sleeve
        // 0.12 m wide starts at 0.252 m, just outside the chest's half width of 0.25 m.
        const float x = side[0] == 'L' ? -0.12f : 0.12f;
        GameObject* leg = CityObjects::Make(std::string("Leg") + side, character, Vector3(x, kHip, 0));
        CityObjects::Block("Shin", leg, Vector3(0, -0.42f, 0), Vector3(0.18f, 0.85f, 0.22f), trousers, false);
        GameObject* arm =
            CityObjects::Make(std::string("Arm") + side, character, Vector3(x * 2.6f, kShoulder, 0));
        CityObjects::Block("Sleeve", arm, Vector3(0, -0.3f, 0), Vector3(0.12f, 0.6f, 0.14f), top, false);
    }
    // Goes on "Character" because the clips name "Torso", "LegL" and the other limbs relative to
    // the animator's object.
    auto* animator = character->AddComponent<Animator>();
    animator->runtimeAnimatorController = moves;

    auto* walker = root->AddComponent<PedestrianIndividual>();
    // The remainder keeps the lookup inside the table for an index past the last template.
    const Look& look = kLooks[index % kTemplates];
    walker->gender = look.gender;
    walker->walkingSpeed = look.walkingSpeed;
    walker->hudName = "PEDESTRIAN";
    return root;
}

// The six states a pedestrian plays, on one layer.
RuntimeAnimatorController* CityPedestrians::BuildMoves() {
    auto* moves = World::current().CreateAsset<RuntimeAnimatorController>();
    const int layer = moves->AddLayer("Base Layer");
    // The numbers are the period in seconds, then the swing of the legs and of the arms in
    // degrees. Idle has 0 for the legs, so only the arms stir, by 4 degrees over 3 seconds.
    moves->AddState(layer, "Idle", Swing("Idle", 3.0f, 0.0f, 4.0f, true));
    moves->AddState(layer, "Walk", Swing("Walk", 1.0f, 25.0f, 20.0f, true));
    moves->AddState(layer, "Run", Swing("Run", 0.6f, 45.0f, 50.0f, true));
    moves->AddState(layer, "Attack_1", Swing("Attack_1", 0.5f, 0.0f, 80.0f, true));
    moves->AddState(layer, "Shooted_1", Flinch("Shooted_1", -20.0f, 0.0f));
    moves->AddState(layer, "Shooted_2", Flinch("Shooted_2", -10.0f, 15.0f));
    return moves;
}

// Legs and arms swinging in opposition about the hips and shoulders.
AnimationClip* CityPedestrians::Swing(const char* name, float period, float legs, float arms, bool loop) {
    auto* clip = World::current().CreateAsset<AnimationClip>();
    clip->SetName(name);
    clip->SetLength(period);
    clip->wrapMode = loop ? WrapMode::Loop : WrapMode::Once;
    // Half a wave apart means one limb is forward while the other is back. Each arm moves with the
    // leg of the opposite side, as in a natural walk.
    constexpr float kHalfTurn = kPi;
    clip->SetCurve("LegL", "Transform", "localEulerAngles.x", Pendulum(period, legs, 0.0f));
    clip->SetCurve("LegR", "Transform", "localEulerAngles.x", Pendulum(period, legs, kHalfTurn));
    clip->SetCurve("ArmL", "Transform", "localEulerAngles.x", Pendulum(period, arms, kHalfTurn));
    clip->SetCurve("ArmR", "Transform", "localEulerAngles.x", Pendulum(period, arms, 0.0f));
    return clip;
}

// The torso thrown back (and aside) and up again within the hit reaction's time.
AnimationClip* CityPedestrians::Flinch(const char* name, float lean, float side) {
    auto* clip = World::current().CreateAsset<AnimationClip>();
    clip->SetName(name);
    clip->SetLength(kHitTime);
    clip->wrapMode = WrapMode::Once;
    AnimationCurve back;
    back.AddKey(0.0f, 0.0f);
    // The lean peaks at 0.12 s and leaves 0.18 s for coming up again, so the torso goes back
    // faster than it recovers. The final key at 0 returns it upright.
    back.AddKey(kHitTime * 0.4f, lean);
    back.AddKey(kHitTime, 0.0f);
    AnimationCurve aside;
    aside.AddKey(0.0f, 0.0f);
    aside.AddKey(kHitTime * 0.4f, side);
    aside.AddKey(kHitTime, 0.0f);
    clip->SetCurve("Torso", "Transform", "localEulerAngles.x", back);
    clip->SetCurve("Torso", "Transform", "localEulerAngles.z", aside);
    return clip;
}

AudioClip* CityPedestrians::Scream(const std::string& name, float pitch) {
    // 0.9 s at 22050 samples a second is 19845 frames; the clip and the sample buffer must both
    // have this length.
    const int frames = static_cast<int>(kScreamLength * kScreamRate);
    AudioClip* clip = AudioClip::Create(name, frames, 1, kScreamRate);
    std::vector<float> samples(static_cast<size_t>(frames));
    float phase = 0.0f;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kScreamRate;
        // Runs from 0 to nearly 1 over the clip. Without the waver, a scream that starts at 330 Hz
        // falls to 220 Hz.
        const float u = t / kScreamLength;
        // The pitch falls by a third over the scream and wavers six times a second.
        const float f = pitch * (1.0f - u / 3.0f) * (1.0f + 0.04f * std::sin(2.0f * kPi * 6.0f * t));
        // The phase is summed sample by sample because the pitch keeps changing; working it out
        // from time and the current pitch alone would distort the falling tone.
        phase += 2.0f * kPi * f / kScreamRate;
        // Rises from 0 to full within 0.05 s and fades in a straight line to about 0 at the end,
        // which avoids a click at either edge.
        const float envelope = std::min(1.0f, t * 20.0f) * (1.0f - u);
        // The second sine, an octave up, roughens the tone. The sum can't exceed 0.5 * 1.3 = 0.65,
        // so the samples stay within -1..1.
        samples[static_cast<size_t>(i)] = 0.5f * envelope * (std::sin(phase) + 0.3f * std::sin(2.0f * phase));
    }
    clip->SetData(samples);
    return clip;
}
