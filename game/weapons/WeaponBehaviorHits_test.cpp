/*
 * Checks what a hit from a pistol does to each kind of target: points lost, marker shown, effects
 * started and counters moved. A rig arms the weapon with countable effects and places boxes on
 * chosen layers; then a hand-made ray hit goes straight into HitObject(), or, for the pellet test,
 * real shots are fired. Single hits run through one table of cases, while wrecks, deaths and
 * counters that need several hits or waiting time have tests of their own. Arm() has to come first
 * because it sets the gun and effects the helpers use, and a frame must pass between building a
 * target and hitting it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/city/pedestrians/PedestrianIndividual.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/CharacterRigTesting.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/MineExplosion.h"
#include "game/weapons/WeaponEffects.h"
#include "game/weapons/WeaponRigTesting.h"

// Counts how often an effect object was switched on, that is restarted.
class HitEffectProbe : public Behaviour {
  public:
    int starts = 0;
    // The count can already be above zero before any shot, since it runs from the moment the probe
    // is attached. Tests therefore note the value just before the hit and compare with that.
    void OnEnable() override { ++starts; }
};
REGISTER_COMPONENT(HitEffectProbe, Behaviour) {}

namespace {

constexpr int kPistol = 3;
// Each bit stands for one layer. Clearing bit 11 alone leaves the layers used by the targets here,
// 0, 1, 5, 10 and 13, open to the shot rays.
constexpr int kShotMask = ~(1 << 11);
constexpr float kWeaponDamage = 10.0f;

// The pistol in hand with the weapon effects on the weapon root.
class HitsRig : public WeaponRig {
  public:
    // Puts the pistol in hand with known values. The configure callback runs after the defaults,
    // so it can override them, and before the start lock is waited out, so the weapon is already
    // set up as the test wants when it becomes ready. The return type has to stay void because the
    // ASSERT macros need it.
    void Arm(const std::function<void(WeaponBehavior&)>& configure = {}) {
        BuildArmed({1, kPistol});
        gun = behaviours[kPistol];
        gun->bulletMask = LayerMask(kShotMask);
        // Equal clip and reload sizes make this a magazine weapon by magazineWeapon(), and a
        // thousand rounds keep an empty clip or a reload from getting in the way of the shots.
        gun->bulletsLeft = gun->bulletsPerClip = gun->bulletsToReload = 1000;
        gun->damage = static_cast<int>(kWeaponDamage);
        // Lets one Tap() stand for exactly one shot, although the button is down for three frames.
        // The pellet counts rely on this.
        gun->semiAuto = true;
        fx = root->AddComponent<WeaponEffects>();
        // The list holds pointers to members, so one loop can fill the fields through fx->*effect.
        // Starts() reads the probe without a null test, which means that any effect a test wants
        // to count has to be in this list.
        for (auto effect :
             {&WeaponEffects::dirtImpact, &WeaponEffects::metalImpact, &WeaponEffects::woodImpact,
              &WeaponEffects::fleshImpact, &WeaponEffects::bloodimpact, &WeaponEffects::explosion,
              &WeaponEffects::explosiongore, &WeaponEffects::money}) {
            GameObject* go = GameObject::Create("Effect");
            go->AddComponent<HitEffectProbe>();
            fx->*effect = go;
        }
        // Playing on awake is turned off so that switching the effect on does not start the sound
        // by itself.
        fx->explosion->AddComponent<AudioSource>()->playOnAwake = false;
        // The effects are linked on the hub only, not on the gun. The last check in this method
        // confirms that the gun has ended up with the same object; otherwise the counts would be
        // taken from effects the weapon never starts.
        hub->WeaponEffectsComponent = fx;
        if (configure) configure(*gun);
        PastStartLock();
        ASSERT_EQ(weapons->currentWeapon, kPistol);
        ASSERT_EQ(gun->WeaponEffectsComponent.get(), fx);
    }
    // The box stands six units ahead at the height the real shots travel. The layer decides which
    // rules the hit follows, and the tag decides which impact effect appears, so the two are set
    // separately.
    GameObject* Target(const char* name, int layer, const char* tag = "Untagged") {
        GameObject* go = Box(name, Vector3(0, 1.9f, 6.0f), Vector3(1, 1, 0.5f), tag);
        go->SetLayer(layer);
        return go;
    }
    // Delivers one hit without a ray, so neither ammunition, fire rate, spread nor the bullet mask
    // plays a part. The shot travels forward and the normal points back, as on a face turned
    // towards the shooter. The target must have a collider, since HitObject() gets at the object
    // through it.
    void Hit(GameObject* target) {
        RaycastHit hit;
        hit.collider = target->GetComponent<Collider>();
        hit.point = target->transform()->position();
        hit.normal = Vector3::back;
        gun->HitObject(hit, Vector3::forward);
    }
    // An exact comparison works because the game time stands still within a frame. It has to be
    // asked in the same frame as the hit; after another Frames() call it would be false even for a
    // marked hit.
    bool Marked() const { return hub->hitTime == Time::time(); }
    int Starts(const Ref<GameObject>& effect) const { return effect->GetComponent<HitEffectProbe>()->starts; }
    // The half second after the release lets the shot finish and the weapon become ready, so that
    // a second Tap() counts as a new press.
    void Tap() {
        Input::SetScriptedMouseButton(0, true);
        Frames(3);
        Input::SetScriptedMouseButton(0, false);
        Seconds(0.5f);
    }
    // A traffic car: the car with its simple body as a child, which is what shots meet.
    GameObject* TrafficCar(int hits, bool taxi = false) {
        // Two objects are needed afterwards: the impostor is returned because it is what gets hit,
        // and the car is kept in the car member because it holds the hits left and the wreck
        // state.
        GameObject* carObj = GameObject::Create("Traffic car");
        carObj->transform()->SetPosition(Vector3(0, 0, 6));
        car = carObj->AddComponent<CarTrafficVehicle>();
        car->damagecar = hits;
        GameObject* impostor = Box("Impostor", Vector3(0, 1.9f, 6), Vector3(2, 1.5f, 4));
        impostor->transform()->SetParent(carObj->transform(), true);
        impostor->SetLayer(13);
        impostor->AddComponent<GenericTrafficVehicleImpostor>()->taxi = taxi;
        // Kinematic while the car drives, so physics does not move it. The wreck test looks for
        // this flag to be dropped.
        impostor->AddComponent<Rigidbody>()->isKinematic = true;
        return impostor;
    }
    PedestrianIndividual* Pedestrian(float life) {
        GameObject* go = Target("Pedestrian", 13);
        auto* p = go->AddComponent<PedestrianIndividual>();
        // A new pedestrian hides from rays until the pedestrian handler's pass puts it on its layer.
        go->SetLayer(13);
        // Tests pass 55 for a pedestrian that a 10-point hit brings below the limit of 50, and 100
        // for one that survives it.
        p->actualLife = life;
        return p;
    }

    // Null until Arm() has run; car stays null until TrafficCar() is called.
    WeaponBehavior* gun = nullptr;
    WeaponEffects* fx = nullptr;
    CarTrafficVehicle* car = nullptr;
};

// The steps run in a fixed order: build, one frame, afterStart, the hit, then check. The build
// function gets the rig because its helpers create the target, while check sees only the object
// that was hit and has to find everything else from there.
struct DispatchCase {
    // Becomes the last part of the test's name, so it must be unique within the table and use only
    // letters and digits.
    const char* name;
    // Builds the target and returns the object the ray meets.
    std::function<GameObject*(HitsRig&)> build;
    // Checks what the hit did to it.
    std::function<void(GameObject*)> check;
    bool marker;  // the hit marker shows
    // Sets what the target's own start-up would overwrite (breakables start at 50 hit points).
    std::function<void(GameObject*)> afterStart = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DispatchCase. Without it a failure would print the raw bytes of the structure instead of the
// case name.
void PrintTo(const DispatchCase& c, std::ostream* os) {
    *os << c.name;
}

// The rig already brings the test fixture, so only the parameter interface is added to it.
class HitDispatch : public HitsRig, public ::testing::WithParamInterface<DispatchCase> {};

// One hit of a 10-damage pistol on each kind of target: which entry point took it, with what.
TEST_P(HitDispatch, EntryPointByLayerAndComponent) {
    const DispatchCase& c = GetParam();
    Arm();
    GameObject* target = c.build(*this);
    // Gives the target's start-up code its turn. Values it overwrites can be put right only after
    // this frame, which is what afterStart is for.
    Frames(1);
    if (c.afterStart) c.afterStart(target);
    // A time that cannot equal the current one, so a marker seen below must come from this hit.
    hub->hitTime = -10.0f;
    Hit(target);
    c.check(target);
    EXPECT_EQ(Marked(), c.marker);
}

// The hit points given here last only until the breakable starts, which sets them to 50. Cases
// that ask for 50 are unaffected; a case that needs 1 has to set it again in afterStart.
BreakableObject* Breakable(GameObject* go, float hp, bool gas = false) {
    auto* b = go->AddComponent<BreakableObject>();
    b->hitPoints = hp;
    b->gasexplosive = gas;
    return b;
}

// Both values are set because the life bar shows their ratio. With 100 as the initial value, one
// point lost gives 99 / 100, a fill of 0.99.
ExplosiveObject* Explosive(GameObject* go, float hp) {
    auto* e = go->AddComponent<ExplosiveObject>();
    e->hitPoints = e->initialhitpoints = hp;
    return e;
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, HitDispatch,
    ::testing::Values(
        DispatchCase{
            "WorldBreakableTakesOnePoint",
            [](HitsRig& r) {
                GameObject* t = r.Target("Crate", 0);
                Breakable(t, 50);
                return t;
            },
            [](GameObject* t) { EXPECT_FLOAT_EQ(t->GetComponent<BreakableObject>()->hitPoints, 49); }, false},
        DispatchCase{"WorldExplosiveTakesOnePointAndShowsItsLife",
                     [](HitsRig& r) {
                         GameObject* t = r.Target("Barrel", 0);
                         ExplosiveObject* e = Explosive(t, 100);
                         // The bar is updated only for an object that has one, so the flag and the
                         // image are both supplied.
                         e->lifebarobj = true;
                         e->life = t->AddComponent<Image>();
                         return t;
                     },
                     [](GameObject* t) {
                         auto* e = t->GetComponent<ExplosiveObject>();
                         EXPECT_FLOAT_EQ(e->hitPoints, 99);
                         EXPECT_FLOAT_EQ(e->life->fillAmount(), 0.99f);
                     },
                     true},
        DispatchCase{"WorldMineIsSetOff",
                     [](HitsRig& r) {
                         GameObject* t = r.Target("Mine", 0);
                         t->AddComponent<MineExplosion>();
                         return t;
                     },
                     [](GameObject* t) { EXPECT_TRUE(t->GetComponent<MineExplosion>()->detonated); }, true},
        DispatchCase{
            "ShotBreakableTakesOnePoint",
            [](HitsRig& r) {
                GameObject* t = r.Target("Glass", 1);
                Breakable(t, 50);
                return t;
            },
            [](GameObject* t) { EXPECT_FLOAT_EQ(t->GetComponent<BreakableObject>()->hitPoints, 49); }, false},
        DispatchCase{"PropBreaksApart",
                     [](HitsRig& r) {
                         GameObject* t = r.Target("Prop", 10);
                         Breakable(t, 1);
                         return t;
                     },
                     [](GameObject* t) {
                         // One point left and one point lost: the prop breaks and its whole object
                         // is switched off.
                         EXPECT_TRUE(t->GetComponent<BreakableObject>()->broken);
                         EXPECT_FALSE(t->activeSelf());
                     },
                     false, [](GameObject* t) { t->GetComponent<BreakableObject>()->hitPoints = 1; }},
        DispatchCase{"GasPropBurstsInPlace",
                     [](HitsRig& r) {
                         GameObject* t = r.Target("Gas", 10);
                         Breakable(t, 1, true);
                         return t;
                     },
                     [](GameObject* t) {
                         // The gas flag changes the ending. The object stays active, and only its
                         // collider goes, so later shots pass through the place where it stood.
                         EXPECT_TRUE(t->GetComponent<BreakableObject>()->broken);
                         EXPECT_TRUE(t->activeSelf());
                         EXPECT_FALSE(t->GetComponent<Collider>()->enabled());
                     },
                     false, [](GameObject* t) { t->GetComponent<BreakableObject>()->hitPoints = 1; }},
        DispatchCase{
            "CharacterTakesTheWeaponsDamage",
            [](HitsRig&) { return MakeCharacter({}, 100.0f, true, Vector3(0, 1.9f, 6))->gameObject(); },
            [](GameObject* t) {
                auto* c = t->GetComponent<CharacterDamage>();
                EXPECT_FLOAT_EQ(c->hitPoints, 90);
                // The character is told the direction of the shot but the position of the camera,
                // not that of the gun. A change to either source would alter what it knows about
                // its attacker.
                EXPECT_EQ(c->attackDir2, Vector3::forward);
                EXPECT_EQ(c->attackerPos2, Camera::main()->transform()->position());
            },
            true},
        DispatchCase{
            "CharacterWithoutBehaviourIsNotHurt",
            [](HitsRig&) { return MakeCharacter({}, 100.0f, false, Vector3(0, 1.9f, 6))->gameObject(); },
            [](GameObject* t) { EXPECT_FLOAT_EQ(t->GetComponent<CharacterDamage>()->hitPoints, 100); },
            false},
        DispatchCase{
            "BodyPartPassesTheHitOn",
            [](HitsRig&) {
                return PartOf(MakeCharacter({}, 100.0f, true, Vector3(0, 1.9f, 6)))->gameObject();
            },
            [](GameObject* t) {
                // The hit landed on the part, which is a child, so the loss has to be read from
                // the character on its parent.
                EXPECT_FLOAT_EQ(
                    t->transform()->parent()->gameObject()->GetComponent<CharacterDamage>()->hitPoints, 90);
            },
            true},
        DispatchCase{
            "SpecialCharactersPartIsNotHurtHere",
            [](HitsRig&) {
                LocationDamage* part = PartOf(MakeCharacter({}, 100.0f, true, Vector3(0, 1.9f, 6)));
                // This flag alone separates the case from the one before: same character, same
                // part, but the hit is not passed on and the full 100 points remain.
                part->brian = true;
                return part->gameObject();
            },
            [](GameObject* t) {
                EXPECT_FLOAT_EQ(
                    t->transform()->parent()->gameObject()->GetComponent<CharacterDamage>()->hitPoints, 100);
            },
            false},
        DispatchCase{"PedestrianRunsAndDiesBelowFifty",
                     [](HitsRig& r) { return r.Pedestrian(55.0f)->gameObject(); },
                     [](GameObject* t) {
                         auto* p = t->GetComponent<PedestrianIndividual>();
                         EXPECT_EQ(p->state, GenericIndividual::cState::dead);
                         // Death puts the life back to 100, so the value after the kill is neither
                         // the 45 that caused it nor zero. The state is what tells a dead
                         // pedestrian from a healthy one.
                         EXPECT_FLOAT_EQ(p->actualLife, 100);
                     },
                     false},
        DispatchCase{"PedestrianHurtRuns", [](HitsRig& r) { return r.Pedestrian(100.0f)->gameObject(); },
                     [](GameObject* t) {
                         auto* p = t->GetComponent<PedestrianIndividual>();
                         EXPECT_EQ(p->state, GenericIndividual::cState::running);
                         EXPECT_FLOAT_EQ(p->actualLife, 90);
                     },
                     false},
        DispatchCase{
            "TrafficCarLosesOneHit", [](HitsRig& r) { return r.TrafficCar(3, false); },
            [](GameObject* t) {
                EXPECT_EQ(
                    t->transform()->parent()->gameObject()->GetComponent<CarTrafficVehicle>()->damagecar, 2);
            },
            false},
        DispatchCase{
            "TaxiIsNotHurt", [](HitsRig& r) { return r.TrafficCar(3, true); },
            [](GameObject* t) {
                EXPECT_EQ(
                    t->transform()->parent()->gameObject()->GetComponent<CarTrafficVehicle>()->damagecar, 3);
            },
            false},
        DispatchCase{
            "VaccineTruckTakesTheWeaponsDamage",
            [](HitsRig& r) {
                GameObject* t = r.Target("Truck", 13);
                // The flag makes the difference on this layer: the truck loses the full 10 points,
                // 350 to 340, where the aeroplane below loses 5 from the same weapon.
                Explosive(t, 350)->truckobjective = true;
                return t;
            },
            [](GameObject* t) { EXPECT_FLOAT_EQ(t->GetComponent<ExplosiveObject>()->hitPoints, 340); }, true},
        DispatchCase{
            "AeroplaneTakesFive",
            [](HitsRig& r) {
                GameObject* t = r.Target("Aeroplane", 13);
                Explosive(t, 100)->airplane = true;
                return t;
            },
            [](GameObject* t) { EXPECT_FLOAT_EQ(t->GetComponent<ExplosiveObject>()->hitPoints, 95); }, false},
        DispatchCase{
            "OtherLayersOnlyShowTheImpact",
            [](HitsRig& r) {
                // The breakable component is there on purpose. Its 50 points stay untouched, which
                // shows that the layer is tested before any component is looked at.
                GameObject* t = r.Target("Decor", 5);
                Breakable(t, 50);
                return t;
            },
            [](GameObject* t) { EXPECT_FLOAT_EQ(t->GetComponent<BreakableObject>()->hitPoints, 50); },
            false}),
    [](const auto& info) { return std::string(info.param.name); });

class HitsTest : public HitsRig {};

// The third hit wrecks a car with 3 hits left; the wreck ignores hits until it recovers 3 s later with 15.
TEST_F(HitsTest, TrafficCarWrecksAndRecovers) {
    Arm();
    GameObject* impostor = TrafficCar(3);
    Frames(1);
    // Taken before the first hit, so the checks below measure only the explosions that these hits
    // cause.
    const int explosions = Starts(fx->explosion);
    // The car goes from 3 to 2 to 1 with these two hits and must still be driving; the third
    // brings it to 0 and wrecks it.
    Hit(impostor);
    Hit(impostor);
    EXPECT_FALSE(car->destroyon);
    Hit(impostor);
    EXPECT_TRUE(car->destroyon);
    EXPECT_EQ(car->damagecar, 0);
    auto* body = impostor->GetComponent<Rigidbody>();
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FLOAT_EQ(body->mass, 100.0f);
    EXPECT_NEAR(impostor->transform()->localEulerAngles().x, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(car->impostorMaxSpeed, 60.0f);
    EXPECT_EQ(Starts(fx->explosion), explosions + 1);
    EXPECT_EQ(fx->explosion->transform()->position(), impostor->transform()->position());
    // This hit falls on the wreck. Without the check for destroyon the count would go to -1 and a
    // second explosion would start.
    Hit(impostor);
    EXPECT_EQ(car->damagecar, 0);
    EXPECT_EQ(Starts(fx->explosion), explosions + 1) << "the wreck does not blow up again";
    // Just over the 3 seconds of the wreck state, so the recovery is done without depending on the
    // exact frame.
    Seconds(3.1f);
    EXPECT_FALSE(car->destroyon);
    EXPECT_EQ(car->damagecar, 15);
}

// Killing a pedestrian raises the wanted level only while the police are after the player, and its body
// waiting to go is not killed again.
TEST_F(HitsTest, PoliceStepOnceperPedestrianDeathAndOnlyWithPolice) {
    Arm();
    PedestrianIndividual* calm = Pedestrian(55.0f);
    Frames(1);
    // The same kill as below, but with the police flag down, so the counter must not move.
    Hit(calm->gameObject());
    EXPECT_EQ(hub->spawndelayint, 0);
    PedestrianIndividual* wanted = Pedestrian(55.0f);
    hub->police = true;
    Frames(1);
    Hit(wanted->gameObject());
    EXPECT_EQ(hub->spawndelayint, 1);
    // A stronger weapon makes the next check count. The dead pedestrian's life is back at 100, so
    // 60 points would leave 40, below the limit, and kill it again; with 10 points it would stay
    // at 90 and a second death could not show.
    gun->damage = 60;
    Hit(wanted->gameObject());
    EXPECT_EQ(hub->spawndelayint, 1) << "the corpse counts no second death";
    EXPECT_FLOAT_EQ(wanted->actualLife, 100.0f);
    Seconds(1.6f);
    EXPECT_FALSE(wanted->gameObject()->activeSelf());
}

// Several pellets on the boss before it goes count one kill.
TEST_F(HitsTest, BossCountsOneKillForManyHits) {
    Arm();
    GameObject* boss = Target("Boss", 13, "Flesh");
    Explosive(boss, 100)->vip = true;
    // Starting at 2 leaves room to see an error: a kill counted twice would bring the counter to 0
    // instead of 1.
    hub->vip = 2;
    Frames(1);
    // All eight hits arrive in one frame, as the pellets of a shotgun do, while the boss is still
    // there to be struck.
    for (int i = 0; i < 8; ++i) Hit(boss);
    EXPECT_EQ(hub->vip, 1);
    EXPECT_TRUE(Marked());
    Seconds(1.1f);
    EXPECT_FALSE(boss->activeSelf());
}

TEST_F(HitsTest, VaccineTruckDestroyedOnceLowersItsCounter) {
    Arm();
    GameObject* truck = Target("Truck", 13);
    truck->AddComponent<Rigidbody>()->isKinematic = true;
    // With 15 points the first hit leaves 5, the second destroys the truck and the third strikes
    // what is left. The counter starts at 1, so a second count would show as -1.
    Explosive(truck, 15)->truckobjective = true;
    hub->truckobjective = 1;
    Frames(1);
    Hit(truck);
    Hit(truck);
    Hit(truck);
    EXPECT_TRUE(truck->GetComponent<ExplosiveObject>()->detonated);
    EXPECT_EQ(hub->truckobjective, 0);
    EXPECT_FALSE(truck->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(hub->spawndelayint, 0) << "no police step";
}

// A shotgun shot into a body tagged "Flesh" deals a hit per pellet but shows one impact; on wood every pellet
// shows its own.
TEST_F(HitsTest, OneFleshImpactPerShotgunShot) {
    Arm([](WeaponBehavior& w) {
        w.projectileCount = 8;
        // Small enough for all eight pellets to stay on a target two units wide at a distance of
        // six. A wide spread would let some miss, and the exact counts below would fail.
        w.shotSpread = 0.01f;
    });
    // 200 points outlast the shot: eight pellets of 10 take 80 and leave 120, so the character
    // does not die partway and every pellet is counted.
    CharacterDamage* body = MakeCharacter({}, 200.0f, true, Vector3(0, 1.9f, 6));
    body->GetComponent<BoxCollider>()->size = Vector3(2, 2, 0.5f);
    body->gameObject()->SetTag("Flesh");
    Frames(2);
    const int blood = Starts(fx->bloodimpact);
    Tap();
    EXPECT_FLOAT_EQ(body->hitPoints, 200.0f - 8 * kWeaponDamage);
    EXPECT_EQ(Starts(fx->bloodimpact), blood + 1);
    // Takes the body out of the line of fire, as the crate is placed at the same spot.
    body->gameObject()->SetActive(false);
    Box("Crate", Vector3(0, 1.9f, 6), Vector3(2, 2, 0.5f), "Wood");
    Frames(2);
    const int wood = Starts(fx->woodImpact);
    Tap();
    // Wood has no limit of one impact per shot, so the effect restarts for each of the eight
    // pellets.
    EXPECT_EQ(Starts(fx->woodImpact), wood + 8);
}

// The bat sounds on the world layer before any target test, even where there is nothing to damage.
TEST_F(HitsTest, BatSoundsOnTheWorldLayerWithoutATarget) {
    Arm([](WeaponBehavior& w) {
        w.baseball = true;
        // 2205 samples at 22050 per second make a clip of a tenth of a second, long enough to be
        // still playing when it is counted right after the hit.
        w.blockSound = AudioClip::Create("bat", 2205, 1, 22050);
    });
    // Only a box with a collider: it has no breakable, explosive or mine component, so the sound
    // cannot come from a damage handler.
    GameObject* wall = Target("Wall", 0);
    Frames(1);
    const int before = gun->otherfx->playingOneShots();
    Hit(wall);
    EXPECT_EQ(gun->otherfx->playingOneShots(), before + 1);
    EXPECT_FLOAT_EQ(gun->otherfx->volume, 1.0f);
}

}  // namespace
