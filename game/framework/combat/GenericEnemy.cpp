/*
 * Runs an enemy that chases, attacks, takes hits, dies and can be brought back. Each frame Update
 * first matches the components to life or death, then picks a target, derives the next state from
 * the distance to it, drives the agent and plays the matching animation, and lastly runs the
 * timers down. Damage comes in from bullets or shots and ends in a forced hit state or in Kill.
 * deadState is the shared switch: Kill sets it, Resurrect clears it, and the other steps follow
 * it.
 */
#include "game/framework/combat/GenericEnemy.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/combat/BasicCounters.h"
#include "game/framework/combat/BasicFunctions.h"
#include "game/framework/combat/DecoyHandler.h"
#include "game/framework/combat/GenericPhyBullet.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/ParticleHandler.h"
#include "game/framework/foundation/BasicDefines.h"
#include "game/framework/foundation/GenericIndicator.h"

REGISTER_ENUM(GenericEnemy::CharacterState, "walking", "attack_1", "shooted_1", "shooted_2", "running",
              "stopped");
REGISTER_COMPONENT(GenericEnemy, GenericEnemyBase) {
    FIELDS(agentSpeedMultiplierRange, hudName, life, agentSpeedMultiplier, meshAgent, actualTarget,
           hasGeneralTarget, generalTarget, deadTime, deadState, animationSpeed, actualLegacyAnimation,
           actualStateAnimator, animationNameList, changeColorToShowStates, baseColor, timerChangingColor,
           timerBeforeTakePlayerAsTarget, timeBetweenRandomTargets, characterState, manualEnemy, staticEnemy,
           resistance, characterController, basePosition, baseLocalPosition, enemyStatesAllowed,
           genericIndicator);
}

namespace {

using State = GenericEnemy::CharacterState;

// Agent speeds of the states.
constexpr float kWalkSpeed = 2.0f;
constexpr float kHitSpeed = 1.0f;
// Multiplied by the enemy's own random factor before use: a factor of 1.1 makes a runner move at
// 6.6.
constexpr float kRunSpeed = 6.0f;
// A lethal hit of at least this much may force a burst, with the chance of a number 0..99 above the
// threshold.
constexpr float kBurstDamage = 100.0f;
// The roll must be above this, so 76 to 99 pass: 24 of 100 values, a chance of 24 %.
constexpr int kBurstRollAbove = 75;
constexpr int kPercent = 100;
// Wandering: a new whole number of seconds 4..19, and whole offsets -20..19 in x and z.
constexpr int kWanderSecondsMin = 4, kWanderSecondsEnd = 20;
constexpr int kWanderOffsetMin = -20, kWanderOffsetEnd = 20;

// An absent character and a dead one are treated alike: enemies wander and do not enter the attack
// state.
bool LivingCharacter(::MainCharacter* character) {
    return character != nullptr && !character->deadState;
}

}  // namespace

void GenericEnemy::Start() {
    // Noted before StartExtended, so the base stays the placed position even if an override moves
    // the enemy.
    basePosition = transform()->position();
    baseLocalPosition = transform()->localPosition();
    StartExtended();
    // Looked up after StartExtended, so components added by an override are found too.
    meshAgent = GetComponent<NavMeshAgent>();
    characterController = GetComponent<CharacterController>();
    genericIndicator = GetComponent<::GenericIndicator>();
    // The plain colour must be read before UpdateTimers first paints the material, as it is what
    // the enemy returns to after a red flash.
    if (changeColorToShowStates)
        if (Material* material = OwnMaterial()) baseColor = material->color();
    ChangeAgentSpeedMultiplier();
    // Appended to the list, so names already entered there stay in front.
    animationNameList.insert(animationNameList.end(), kAnimationNames.begin(), kAnimationNames.end());
}

void GenericEnemy::Update() {
    // Must come before the states: NewTarget and DriveAgent act only with an enabled agent, so a
    // dead enemy is stopped within the same frame.
    UpdateBasics();
    if (!manualEnemy) UpdateStates();
    UpdateTimers();
    UpdateSoundsExtended();
}

// ---- damage and life

void GenericEnemy::OnTriggerEnter(::Collider& other) {
    ShootedByBullet(*other.gameObject());
}

void GenericEnemy::OnCollisionEnter(const ::Collision& collision) {
    if (collision.collider) ShootedByBullet(*collision.collider->gameObject());
}

// Trigger and collision contacts both end here. Objects that are not bullets, or bullets with no
// linked weapon, do nothing. A bullet without a rigid body counts as a strike of speed 0.
void GenericEnemy::ShootedByBullet(::GameObject& bullet) {
    auto* phyBullet = bullet.GetComponent<::GenericPhyBullet>();
    if (!phyBullet || !phyBullet->linkedWeapon) return;
    auto* body = bullet.GetComponent<Rigidbody>();
    const Vector3 at = bullet.transform()->position();
    GetShooted(phyBullet->linkedWeapon.get(), at, at, body ? body->velocity().magnitude() : 0.0f,
               phyBullet->linkedWeapon->Damage, "bullet touching the enemy");
}

void GenericEnemy::GetShootedExtended(::GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p,
                                      float strikeSpeed, float lifeDamage) {
    GetShootedExtendedEvenMore(actualWeapon, o, p, strikeSpeed, lifeDamage);
    // Resistance divides the damage: 50 points against a resistance of 2 cost 25 life. It must not
    // be zero.
    life -= lifeDamage / resistance;
    if (life <= 0.0f) {
        life = 0.0f;
        // The burst looks at the damage before resistance, and the number is drawn only when that
        // reaches 100.
        const bool forceEnemyExplosion =
            lifeDamage >= kBurstDamage && Random::Range(0, kPercent) > kBurstRollAbove;
        Kill(actualWeapon, o, p, strikeSpeed, forceEnemyExplosion);
    } else {
        // Replaces whatever the enemy was doing, so each hit it survives interrupts an attack or a
        // run.
        ForceState(State::shooted_1, true);
    }
    if (auto* particles = ::ParticleHandler::Singleton.get()) particles->NewBlood(o, Vector3::up);
    timerChangingColor = kHitColorTime;
}

void GenericEnemy::Kill(::GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p, float strikeSpeed,
                        bool forceEnemyExplosion) {
    // Keeps the three counters and the message to one per death, however many hits still arrive.
    if (deadState) return;
    life = 0.0f;
    ++::BasicCounters::NUM_KILLED_ENEMIES_SINCE_START;
    ++::BasicCounters::NUM_KILLED_ENEMIES_PER_SCENE;
    ++::BasicCounters::NUM_KILLED_ENEMIES_PER_WAVE;
    combat::BasicFunctions::ShowBasicMessage("YOU HAVE KILLED A " + hudName + "!", kKillMessageTime);
    // Set before KillExtended, so an override already sees a dead enemy.
    deadState = true;
    if (actualLegacyAnimation) {
        // With both kinds of animation present, only the legacy one is stopped and disabled here;
        // Resurrect makes the same choice when it turns one back on.
        actualLegacyAnimation->Stop();
        actualLegacyAnimation->SetEnabled(false);
    } else if (actualStateAnimator) {
        actualStateAnimator->StopPlayback();
        actualStateAnimator->SetEnabled(false);
    }
    KillExtended(actualWeapon, o, p, strikeSpeed, forceEnemyExplosion);
}

void GenericEnemy::Resurrect(Vector3 position) {
    // A living enemy is neither moved nor healed.
    if (!deadState) return;
    deadState = false;
    life = kResurrectedLife;
    // The agent and the controller are not touched here; for an enemy that is not manual, the next
    // UpdateBasics enables them once deadState is false.
    transform()->SetPosition(position);
    ChangeAgentSpeedMultiplier();
    if (actualLegacyAnimation) {
        actualLegacyAnimation->Stop();
        actualLegacyAnimation->SetEnabled(true);
    } else if (actualStateAnimator) {
        actualStateAnimator->StopPlayback();
        actualStateAnimator->SetEnabled(true);
    }
    ResurrectExtended();
}

// For t seconds this target goes before decoys and the character, as long as a living character
// exists. With hasGT false the enemy aims at its own position for that time, whatever target was
// passed.
void GenericEnemy::SetGeneralTarget(bool hasGT, Vector3 target, float t) {
    hasGeneralTarget = hasGT;
    generalTarget = target;
    timerBeforeTakePlayerAsTarget = t;
}

// ---- targets, states and animation

void GenericEnemy::NewTarget(Vector3 t, const std::string& /*zone*/) {
    if (!meshAgent || !meshAgent->enabled() || GetDead()) return;
    // The target is brought to the enemy's own height, so distances are level and LookAt does not
    // tilt it: (5, 9, 2) for an enemy at height 1 becomes (5, 1, 2).
    actualTarget = Vector3(t.x, transform()->position().y, t.z);
}

// With updateAnim the clip starts at once; without it, the change shows when PlayStateAnimation
// next runs.
void GenericEnemy::ForceState(State state, bool updateAnim) {
    characterState = state;
    if (!updateAnim) return;
    const std::string name = GetActualSelectedAnimationName();
    if (actualLegacyAnimation) actualLegacyAnimation->CrossFade(name);
    if (actualStateAnimator) actualStateAnimator->Play(name);
}

void GenericEnemy::ChangeAgentSpeedMultiplier() {
    agentSpeedMultiplier = Random::Range(agentSpeedMultiplierRange.x, agentSpeedMultiplierRange.y);
}

std::string GenericEnemy::GetActualSelectedAnimationName() const {
    const auto index = static_cast<size_t>(characterState);
    // A state beyond the table gives an empty name instead of reading past its end.
    return index < kAnimationNames.size() ? kAnimationNames[index] : std::string();
}

bool GenericEnemy::GetActualAnimationIsPlaying() const {
    if (actualLegacyAnimation) return actualLegacyAnimation->IsPlaying(GetActualSelectedAnimationName());
    // For an animator, playing means that a transition is running on layer 0, not that the clip
    // itself has time left.
    if (actualStateAnimator) return actualStateAnimator->IsInTransition(0);
    return false;
}

void GenericEnemy::UpdateBasics() {
    // A manual enemy keeps its agent and controller as set elsewhere; its indicator still follows
    // life and death.
    if (!manualEnemy) {
        if (meshAgent) meshAgent->SetEnabled(!deadState);
        if (characterController) characterController->SetEnabled(!deadState);
    }
    if (genericIndicator) genericIndicator->isActive = !deadState;
}

void GenericEnemy::UpdateStates() {
    ChooseTarget();
    const bool agentOn = meshAgent && meshAgent->enabled();
    // UpdateNextState reads this distance from the agent, so it is set before the switch.
    if (agentOn) meshAgent->stoppingDistance = kStoppingDistance;
    animationSpeed = 1;
    float speed = 0.0f;
    bool mayMove = true;
    // The switch works on the state as the frame began. UpdateNextState may change it, but the new
    // state's speed applies from the next frame, while its animation starts in this one.
    switch (characterState) {
        case State::walking:
            UpdateNextState();
            speed = kWalkSpeed;
            break;
        case State::attack_1:
            // Speed stays 0, so the attacker stands still but may still turn and take new
            // destinations.
            UpdateNextState();
            break;
        case State::shooted_1:
        case State::shooted_2:
            // The hit state is held until its animation ends; choosing a new state at once would
            // cut the reaction short.
            if (!GetActualAnimationIsPlaying()) UpdateNextState();
            speed = kHitSpeed;
            break;
        case State::running:
            UpdateNextState();
            speed = kRunSpeed;
            break;
        case State::stopped:
            UpdateNextState();
            mayMove = false;
            break;
    }
    if (agentOn) DriveAgent(speed, mayMove);
    // Grows only while dead and is capped, and the first frame alive puts it back to 0.
    deadTime = GetDead() ? std::min(deadTime + Time::deltaTime(), kMaxDeadTime) : 0.0f;
    PlayStateAnimation();
    UpdateCharacterStatesByCharacterStateExtended();
}

// The order is the priority: wandering without a living character, then a timed general target,
// then a decoy in reach, then the character.
void GenericEnemy::ChooseTarget() {
    ::MainCharacter* character = ::MainCharacter::Singleton.get();
    if (!LivingCharacter(character)) {
        Wander();
        return;
    }
    const Vector3 own = transform()->position();
    if (timerBeforeTakePlayerAsTarget > 0.0f) {
        // Refreshed each frame, so an enemy without a given target keeps aiming at where it
        // stands.
        if (!hasGeneralTarget) generalTarget = own;
        NewTarget(generalTarget, "general target");
        return;
    }
    if (auto* decoys = ::DecoyHandler::Singleton.get()) {
        const Vector3 decoy = decoys->GetNearDecoyPosition(own);
        if (decoy != foundation::BasicDefines::TOO_FAR_POSITION) {
            NewTarget(decoy, "decoy");
            return;
        }
    }
    NewTarget(character->transform()->position(), "character");
}

void GenericEnemy::Wander() {
    // A new point is picked only when the last wait is over: a draw of 7 keeps the same target for
    // about 7 seconds, whether or not it has been reached.
    if (timeBetweenRandomTargets > 0.0f) return;
    timeBetweenRandomTargets = static_cast<float>(Random::Range(kWanderSecondsMin, kWanderSecondsEnd));
    const Vector3 offset(static_cast<float>(Random::Range(kWanderOffsetMin, kWanderOffsetEnd)), 0.0f,
                         static_cast<float>(Random::Range(kWanderOffsetMin, kWanderOffsetEnd)));
    NewTarget(transform()->position() + offset, "wander");
}

// Picks the first distance band that fits, so the limits have to rise from stopping to walking to
// detection. If they were 2, 5 and 30, a target at 10 would mean running and one at 40 standing
// still.
void GenericEnemy::UpdateNextState() {
    if (staticEnemy) {
        characterState = State::stopped;
        return;
    }
    const float d = Vector3::Distance(transform()->position(), actualTarget);
    const float stopping = meshAgent ? meshAgent->stoppingDistance : kStoppingDistance;
    if (d <= stopping)
        characterState = LivingCharacter(::MainCharacter::Singleton.get()) ? State::attack_1 : State::stopped;
    else if (d <= kWalkingDistance)
        characterState = State::walking;
    else if (d <= detectionDistance)
        characterState = State::running;
    else
        characterState = State::stopped;
}

void GenericEnemy::DriveAgent(float speed, bool mayMove) {
    meshAgent->speed = speed * agentSpeedMultiplier;
    meshAgent->updateRotation = mayMove;
    // While the agent moves it turns the enemy itself; at rest nothing else would keep it facing
    // the target.
    if (meshAgent->velocity() == Vector3::zero) transform()->LookAt(actualTarget);
    // The crowd keeps a destination until it changes: asking again for the same point only costs a path.
    if (mayMove && !staticEnemy && meshAgent->destination() != actualTarget)
        meshAgent->SetDestination(actualTarget);
}

void GenericEnemy::PlayStateAnimation() {
    const std::string name = GetActualSelectedAnimationName();
    if (actualLegacyAnimation) {
        if (AnimationState* state = actualLegacyAnimation->GetState(name))
            state->SetSpeed(static_cast<float>(animationSpeed));
        // Fading again into the clip that plays would hold a finished hit clip from ever ending.
        if (!actualLegacyAnimation->IsPlaying(name)) actualLegacyAnimation->CrossFade(name);
    } else if (actualStateAnimator && !actualStateAnimator->IsInTransition(0) &&
               !actualStateAnimator->GetCurrentAnimatorStateInfo(0).IsName(name)) {
        // The two checks above keep a fade from being started again each frame, which would hold
        // it at its beginning.
        actualStateAnimator->CrossFade(name, kAnimatorFade);
    }
}

void GenericEnemy::UpdateTimers() {
    const float dt = Time::deltaTime();
    if (changeColorToShowStates) {
        if (Material* material = OwnMaterial()) {
            // Death goes before the hit flash, since a lethal hit starts the flash timer as well.
            if (deadState)
                material->SetColor(Color::black);
            else if (timerChangingColor > 0.0f)
                material->SetColor(Color::red);
            else
                material->SetColor(baseColor);
        }
        // Clamped before the subtraction, so the timer rests at most one frame below zero instead
        // of sinking further.
        if (timerChangingColor <= 0.0f) timerChangingColor = 0.0f;
        timerChangingColor -= dt;
    }
    // Lowered after ChooseTarget has read it, so a general target set for even a very short time
    // is used for one update.
    timerBeforeTakePlayerAsTarget = std::max(timerBeforeTakePlayerAsTarget - dt, 0.0f);
    timeBetweenRandomTargets = std::max(timeBetweenRandomTargets - dt, 0.0f);
}

Material* GenericEnemy::OwnMaterial() const {
    auto* renderer = GetComponent<Renderer>();
    // Null without a renderer, so both callers check the result before touching the colour.
    return renderer ? renderer->material() : nullptr;
}
