/*
 * Runs a reusable splat that is played by activating its object. Start collects the decals, finds
 * the player and lets Prepare switch the object off after a short wait; from then on OnEnable
 * leads to Splat. Splat starts the switch-off timer, varies sound and size, leaves one decal in
 * the world and starts two routines that first hold and then throw the drops. The decal number is
 * kept on the player's FPSPlayer, so splats with the same player advance one common counter.
 */
#include "game/player/bloodspl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(bloodspl, Behaviour) {
    FIELDS(bodies, bodiestransform, myTransform, decalbloodprivate, decal0, decal1, decal2, decal3, decal4,
           playerObj, startyes);
    METHODS(offie, ApplyTransform, ApplyForce, ApplyDelayexplosion);
}

namespace {

constexpr float kPrepareTime = 2.0f;
constexpr float kLifetime = 2.0f;
constexpr float kPitchMin = 0.85f;
constexpr float kScaleMin = 1.0f;
constexpr float kScaleMax = 1.5f;
constexpr float kDecalBelowPlayer = 1.0f;
const Vector3 kGatheredDecal(0.0f, 0.2f, 0.0f);
const Vector3 kDropStart(0.0f, 1.0f, 0.0f);
constexpr float kDropSettle = 0.02f;
constexpr float kThrowDelay = 0.1f;
constexpr float kThrowMin = 2.5f;
constexpr float kThrowMax = 4.5f;
constexpr float kThrowAway = -10.0f;  // the throw aims away from a point scaled from the splat's position
constexpr float kThrowDown = -2.5f;
constexpr float kPassThroughTime = 1.0f;

void SwitchSound(GameObject* go, bool on) {
    if (AudioSource* s = go->GetComponent<AudioSource>()) s->SetEnabled(on);
}

}  // namespace

// Gives null when there is no player object or it has no FPSPlayer, so callers test the result
// before they use the counter.
FPSPlayer* bloodspl::hub() const {
    return playerObj ? playerObj->GetComponent<FPSPlayer>() : nullptr;
}

Transform* bloodspl::DecalRoot() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

Transform* bloodspl::DropRoot() const {
    return transform()->childCount() > 1 ? transform()->GetChild(1) : nullptr;
}

// Returns the address of the field, so Start can fill the decals and Splat can read them by index.
// An index outside 0 to 4 gives null, which matters because the counter lives on another object.
Ref<GameObject>* bloodspl::Decal(int i) {
    Ref<GameObject>* decals[kDecals] = {&decal0, &decal1, &decal2, &decal3, &decal4};
    return i >= 0 && i < kDecals ? decals[i] : nullptr;
}

void bloodspl::Start() {
    myTransform = transform();
    SwitchSound(gameObject(), false);
    if (Transform* root = DecalRoot())
        for (int i = 0; i < kDecals && i < root->childCount(); ++i)
            *Decal(i) = root->GetChild(i)->gameObject();
    // The camera is searched only when no player was assigned. If the search fails too, a splat
    // still throws its drops but skips the floor height and the decal.
    if (!playerObj)
        if (GameObject* cam = GameObject::Find("Main Camera"))
            if (CameraControl* control = cam->GetComponent<CameraControl>()) playerObj = control->playerObj;
    StartRoutine(Prepare());
}

Routine bloodspl::Prepare() {
    co_await WaitForSeconds(kPrepareTime);
    // Splat adds one before it picks a decal, so -1 makes the first splat use decal0.
    if (FPSPlayer* p = hub()) p->decalblood = -1;
    // Must be set before the object is switched off: OnEnable ignores activations until then,
    // which keeps the very first one from splatting.
    startyes = true;
    SwitchSound(gameObject(), true);
    gameObject()->SetActive(false);
}

void bloodspl::OnEnable() {
    if (startyes) Splat();
}

void bloodspl::Splat() {
    StartRoutine(offie());
    if (AudioSource* s = GetComponent<AudioSource>()) {
        s->SetEnabled(false);
        s->pitch = Random::Range(kPitchMin, 1.0f);
        s->SetEnabled(true);
    }
    const float scale = Random::Range(kScaleMin, kScaleMax);
    transform()->SetLocalScale(Vector3(scale, scale, scale));
    // Only the decals still held by the splat go to the floor height: the ones lying in the world from
    // earlier splats stay where they fell.
    Transform* root = DecalRoot();
    if (playerObj) {
        // With the player at height 3 the decals go to 2.
        const float floor = playerObj->transform()->position().y - kDecalBelowPlayer;
        for (int i = 0; i < kDecals; ++i) {
            GameObject* d = Decal(i)->get();
            if (!d || d->transform()->parent() != root) continue;
            const Vector3 p = d->transform()->position();
            d->transform()->SetPosition(Vector3(p.x, floor, p.z));
        }
    }
    GatherDrops();
    FPSPlayer* p = hub();
    if (p) {
        p->decalblood += 1;
        // After decal 4 the counter reaches 5, goes back to 0, and all five decals are hung under
        // the splat again to be handed out anew.
        if (p->decalblood > kDecals - 1) {
            p->decalblood = 0;
            for (int i = 0; i < kDecals && root; ++i)
                if (GameObject* d = Decal(i)->get()) {
                    d->transform()->SetParent(root, false);
                    d->transform()->SetLocalPosition(kGatheredDecal);
                }
        }
        // The decal leaves the splat with its world pose kept, so it stays visible where it lies
        // when the splat is switched off.
        if (Ref<GameObject>* slot = Decal(p->decalblood); slot && *slot) {
            (*slot)->SetActive(true);
            (*slot)->transform()->SetParent(nullptr, true);
        }
        decalbloodprivate = p->decalblood;
    }
    // The order matters: ApplyTransform puts the drops in place and freezes them, while ApplyForce
    // first waits 0.1 s, so the throw starts from rest at the gathered position.
    StartRoutine(ApplyTransform());
    StartRoutine(ApplyForce());
}

// Both lists are rebuilt on each splat, before the routines that walk them are started; without a
// second child they stay empty and nothing is thrown.
void bloodspl::GatherDrops() {
    bodies.clear();
    bodiestransform.clear();
    Transform* drops = DropRoot();
    if (!drops) return;
    for (Rigidbody* b : drops->GetComponentsInChildren<Rigidbody>(true)) bodies.push_back(b);
    for (Transform* t : drops->GetComponentsInChildren<Transform>(true)) bodiestransform.push_back(t);
}

Routine bloodspl::offie() {
    co_await WaitForSeconds(kLifetime);
    gameObject()->SetActive(false);
}

Routine bloodspl::ApplyTransform() {
    for (auto& t : bodiestransform)
        if (t) t->SetLocalPosition(kDropStart);
    for (auto& b : bodies)
        if (b) {
            // Kinematic bodies do not fall, and clearing the speed removes what is left of the
            // previous throw.
            b->isKinematic = true;
            b->SetVelocity(Vector3::zero);
        }
    co_await WaitForSeconds(kDropSettle);
}

Routine bloodspl::ApplyForce() {
    co_await WaitForSeconds(kThrowDelay);
    const Vector3 at = transform()->position();
    // The subtraction comes to 11 times the position plus 2.5 up. For a splat at (5, 2, 5) that is
    // (55, 24.5, 55), normalized to about (0.67, 0.30, 0.67), so the direction depends on where
    // the splat lies in the world.
    const Vector3 away = (at - (at * kThrowAway + Vector3::up * kThrowDown)).normalized();
    for (auto& b : bodies)
        if (b) {
            // The body turns dynamic at the next physics step, which would drop an impulse given now;
            // the same change of velocity is written directly instead.
            b->isKinematic = false;
            // Dividing by the mass turns an impulse into a change of speed: a drop of mass 0.5
            // gains between 5 and 9.
            b->SetVelocity(b->velocity() + away * (Random::Range(kThrowMin, kThrowMax) / b->mass));
        }
}

Routine bloodspl::ApplyDelayexplosion() {
    std::vector<Ref<Collider>> solids;
    if (Transform* drops = DropRoot())
        for (Collider* c : drops->GetComponentsInChildren<Collider>(true)) {
            c->isTrigger = true;
            solids.push_back(c);
        }
    // The colliders are held as references across the wait, so any that are gone by then are
    // skipped.
    co_await WaitForSeconds(kPassThroughTime);
    for (auto& c : solids)
        if (c) c->isTrigger = false;
}
