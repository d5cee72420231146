/*
 * Checks which effect object, sound and volume WeaponEffects picks for a hit, and what it does
 * with tracers, explosions and the progress bar. EffectsRig builds a small scene in which every
 * effect object carries a start counter and every sound list holds one clip, so a choice can be
 * recognised by comparing pointers. A test calls Build, changes the gun, the stored settings or a
 * surface, fires through Impact or a tracer call, then reads the component's public fields and the
 * sound pool. Anything the component reads during its first frame must be set before Build, since
 * Build runs that frame.
 */
#include "game/weapons/WeaponEffects.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"
#include "game/menus/ProgressBarScript.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/KelObjectPool.h"
#include "game/player/TempAudioTimer.h"
#include "game/weapons/WeaponBehavior.h"

// Counts how often an effect object was switched on, that is restarted.
class EffectStartProbe : public Behaviour {
  public:
    // Adding the probe to an active object counts too, so tests compare with an earlier count or
    // allow for that first start.
    int starts = 0;
    void OnEnable() override { ++starts; }
};
REGISTER_COMPONENT(EffectStartProbe, Behaviour) {}

namespace {

constexpr int kRate = 22050;
// Must be the layer that ImpactEffects treats as characters, or the character tests would fall
// through to the tag rules.
constexpr int kCharacterLayer = 13;

// The effects component with one object and one sound per surface, a weapon in hand and the sound players.
class EffectsRig : public ::testing::Test {
  protected:
    // The store is cleared so that values such as LevelUnlock from another test cannot leak in.
    // Blood starts at 1, and a test that wants it off overrides it before Build. The fixed seed
    // makes random choices repeat from run to run.
    void SetUp() override {
        KeyValueStore::Open("");
        KeyValueStore::DeleteAll();
        KeyValueStore::SetInt("Blood", 1);
        Random::InitState(3);
    }
    // The progress bar is reached through a static pointer that outlives the fixture, so it is
    // reset here before the engine member is destroyed; the next test would otherwise find a bar
    // from a dead scene.
    void TearDown() override {
        ProgressBarScript::Instance = nullptr;
        KeyValueStore::Close();
    }

    // Kept apart from SetUp so that a test can change stored settings first. Objects are wired up
    // before the single engine step, because that step is when the components start and the pool
    // makes its copies.
    void Build() {
        GameObject* player = GameObject::Create("Sound player");
        auto* timer = player->AddComponent<TempAudioTimer>();
        timer->aSource = player->AddComponent<AudioSource>();
        timer->aSource->playOnAwake = false;
        // The template itself stays inactive; PlayingSounds counts active copies in the pool as
        // sounds in use.
        player->SetActive(false);
        pool = GameObject::Create("Object pool")->AddComponent<KelObjectPool>();
        pool->objRegistry.resize(1);
        pool->objRegistry[0].template_ = player;
        // Four players cover the busiest test here, CharacterLayerShowsBloodOrMetal, which makes
        // four impacts without a frame in between.
        pool->objRegistry[0].poolSize = 4;

        GameObject* root = GameObject::Create("Weapons");
        fx = root->AddComponent<WeaponEffects>();
        fx->playerObj = GameObject::Create("Player stand-in");
        fx->dirtImpact = Effect("dirt");
        fx->metalImpact = Effect("metal");
        fx->woodImpact = Effect("wood");
        fx->waterImpact = Effect("water");
        fx->glassImpact = Effect("glass");
        fx->fleshImpact = Effect("flesh");
        fx->stoneImpact = Effect("stone");
        fx->bloodimpact = Effect("blood");
        fx->explosion = Effect("explosion");
        fx->explosiongore = Effect("gore");
        fx->playerTracerParticles = Effect("player tracer");
        fx->npcTracerParticles = Effect("npc tracer");
        fx->npc2TracerParticles = Effect("npc2 tracer");
        // One clip per list leaves a random pick a single possible result, which is why tests may
        // compare with element 0. Glass and water have no melee list here; their shot list serves
        // both kinds of hit.
        for (auto list : {&WeaponEffects::defaultImpactSounds, &WeaponEffects::metalImpactSounds,
                          &WeaponEffects::woodImpactSounds, &WeaponEffects::waterImpactSounds,
                          &WeaponEffects::glassImpactSounds, &WeaponEffects::fleshImpactSounds,
                          &WeaponEffects::stoneImpactSounds, &WeaponEffects::defaultImpactSoundsMelee,
                          &WeaponEffects::metalImpactSoundsMelee, &WeaponEffects::woodImpactSoundsMelee,
                          &WeaponEffects::fleshImpactSoundsMelee, &WeaponEffects::stoneImpactSoundsMelee})
            (fx->*list).push_back(Clip());
        GameObject* gunObj = GameObject::Create("Gun");
        gun = gunObj->AddComponent<WeaponBehavior>();
        // The tests need just the gun's fields, such as damage, semiAuto, projectileCount and
        // meleeActive, not a working weapon.
        gun->SetEnabled(false);
        engine.Step(1);
        // Assigned after the first frame, so the test's gun is in place whatever start-up did with
        // the field.
        fx->WeaponBehaviorComponent = gun;
    }
    // The name is for finding the object in a failure; the probe is what Starts later reads, so an
    // effect made without it could not be counted.
    GameObject* Effect(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<EffectStartProbe>();
        return go;
    }
    // The length is in samples: 22050 / 10 gives 2205, a tenth of a second. The running index
    // keeps clip names distinct.
    AudioClip* Clip() {
        clips.push_back(AudioClip::Create("clip " + std::to_string(clips.size()), kRate / 10, 1, kRate));
        return clips.back();
    }
    // A new object is made per call, so components that a test adds to one surface do not affect
    // the next.
    Collider* Surface(const char* tag, int layer = 0) {
        GameObject* go = GameObject::Create(std::string("Surface ") + tag);
        go->SetTag(tag);
        go->SetLayer(layer);
        return go->AddComponent<BoxCollider>();
    }
    // The effect must be set and carry a probe, since neither pointer is checked.
    int Starts(const Ref<GameObject>& effect) const {
        return effect->GetComponent<EffectStartProbe>()->starts;
    }
    // Reads the pool's copies, which exist only after Build has stepped the engine. No test steps
    // it again, so sounds do not finish between impacts and the count adds up.
    int PlayingSounds() const {
        int n = 0;
        for (const auto& p : pool->objRegistry[0].pooledObjs) n += p->activeSelf() ? 1 : 0;
        return n;
    }
    // The hit point is fixed at (1, 2, 3), which the surface table checks. The non-player flag
    // comes last here but third in ImpactEffects, so pass it with care.
    void Impact(Collider* c, bool melee = false, const Vector3& normal = Vector3::up, bool npc = false) {
        fx->ImpactEffects(c, Vector3(1, 2, 3), npc, melee, normal);
    }

    // Declared first, so it is built before SetUp creates objects and destroyed after TearDown;
    // the raw pointers below refer to objects of its scene.
    Engine engine;
    KelObjectPool* pool = nullptr;
    WeaponEffects* fx = nullptr;
    WeaponBehavior* gun = nullptr;
    std::vector<AudioClip*> clips;
};

// Effects and lists are held as pointers to members, because the table is built before any rig
// exists. A test applies them to its own component with fx->*.
struct TagCase {
    const char* tag;
    Ref<GameObject> WeaponEffects::*impact;
    std::vector<Ref<AudioClip>> WeaponEffects::*meleeList;
    std::vector<Ref<AudioClip>> WeaponEffects::*shotList;
};

// GoogleTest finds this through the argument's namespace and prints the tag in place of raw bytes.
void PrintTo(const TagCase& c, std::ostream* os) {
    *os << '"' << c.tag << '"';
}

class ImpactTable : public EffectsRig, public ::testing::WithParamInterface<TagCase> {};

// Each surface tag shows its own effect at the hit and plays from its own list, melee or shot.
TEST_P(ImpactTable, TagPicksEffectAndSounds) {
    const TagCase& c = GetParam();
    Build();
    Collider* surface = Surface(c.tag);
    // The shot comes first and the melee hit second, on the same effect object, so the second pass
    // also proves that an effect already showing is restarted.
    for (bool melee : {false, true}) {
        const int before = Starts(fx->*c.impact);
        Impact(surface, melee);
        EXPECT_EQ(fx->impactObj.get(), (fx->*c.impact).get());
        EXPECT_EQ(Starts(fx->*c.impact), before + 1) << "restarted for this hit";
        EXPECT_EQ(fx->impactObj->transform()->position(), Vector3(1, 2, 3));
        const auto& list = fx->*(melee ? c.meleeList : c.shotList);
        // Stops the test before element 0 of an empty list would be read.
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(fx->hitSound.get(), list[0].get()) << (melee ? "melee" : "shot");
    }
}

using W = WeaponEffects;
// Dirt has its own effect but the default sounds, and an untagged surface pairs the metal effect
// with the default sounds. The tag also becomes the test name, so tags must be unique and made of
// letters or digits.
INSTANTIATE_TEST_SUITE_P(
    Effects, ImpactTable,
    ::testing::Values(TagCase{"Stone", &W::stoneImpact, &W::stoneImpactSoundsMelee, &W::stoneImpactSounds},
                      TagCase{"Flesh", &W::fleshImpact, &W::fleshImpactSoundsMelee, &W::fleshImpactSounds},
                      TagCase{"Dirt", &W::dirtImpact, &W::defaultImpactSoundsMelee, &W::defaultImpactSounds},
                      TagCase{"Wood", &W::woodImpact, &W::woodImpactSoundsMelee, &W::woodImpactSounds},
                      TagCase{"Metal", &W::metalImpact, &W::metalImpactSoundsMelee, &W::metalImpactSounds},
                      TagCase{"Glass", &W::glassImpact, &W::glassImpactSounds, &W::glassImpactSounds},
                      TagCase{"Water", &W::waterImpact, &W::waterImpactSounds, &W::waterImpactSounds},
                      TagCase{"Untagged", &W::metalImpact, &W::defaultImpactSoundsMelee,
                              &W::defaultImpactSounds}),
    [](const auto& info) { return std::string(info.param.tag); });

// The weapon function changes the rig's gun, so it can run only after Build has made it.
struct VolumeCase {
    const char* name;
    std::function<void(WeaponBehavior&)> weapon;
    bool npc;
    float volume;
};

void PrintTo(const VolumeCase& c, std::ostream* os) {
    *os << c.name;
}

class VolumeTable : public EffectsRig, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeTable, ImpactVolumeByShooterAndWeapon) {
    const VolumeCase& c = GetParam();
    Build();
    c.weapon(*gun);
    Impact(Surface("Wood"), false, Vector3::up, c.npc);
    EXPECT_FLOAT_EQ(fx->hitVolumeAmt, c.volume);
    // The pool must have handed out a player before its first copy is read. The last check then
    // shows that the volume reached the audio source and not just the component's field.
    ASSERT_EQ(PlayingSounds(), 1);
    EXPECT_FLOAT_EQ(pool->objRegistry[0].pooledObjs[0]->GetComponent<AudioSource>()->volume, c.volume);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, VolumeTable,
    ::testing::Values(VolumeCase{"NonPlayerShot",
                                 [](WeaponBehavior& w) {
                                     // Either setting would lower a player's shot, to 0.2 or 0.8,
                                     // so a result of 1.0 shows that the shooter is considered
                                     // first.
                                     w.projectileCount = 8;
                                     w.semiAuto = false;
                                 },
                                 true, 1.0f},
                      VolumeCase{"QuickMelee",
                                 [](WeaponBehavior& w) {
                                     // Eight projectiles alone would give 0.2; the active melee
                                     // swing has to win.
                                     w.projectileCount = 8;
                                     w.meleeActive = true;
                                 },
                                 false, 1.0f},
                      VolumeCase{"ShotgunPellet", [](WeaponBehavior& w) { w.projectileCount = 8; }, false,
                                 0.2f},
                      VolumeCase{"SemiAutomatic", [](WeaponBehavior& w) { w.semiAuto = true; }, false, 1.0f},
                      VolumeCase{"Automatic", [](WeaponBehavior& w) { w.semiAuto = false; }, false, 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

// Characters bleed; traffic impostors, vehicles and plain explosives on the character layer ring as metal.
TEST_F(EffectsRig, CharacterLayerShowsBloodOrMetal) {
    Build();
    // The layer outranks the tag: on layer 0 the same tag would show the wood effect.
    Impact(Surface("Wood", kCharacterLayer));
    EXPECT_EQ(fx->impactObj.get(), fx->bloodimpact.get());
    Collider* car = Surface("Flesh", kCharacterLayer);
    // The impostor component alone turns this hit to metal, although the tag says flesh.
    car->gameObject()->AddComponent<GenericTrafficVehicleImpostor>();
    Impact(car);
    EXPECT_EQ(fx->impactObj.get(), fx->metalImpact.get());
    Impact(Surface("vehicle", kCharacterLayer));
    EXPECT_EQ(fx->impactObj.get(), fx->metalImpact.get());
    Collider* boss = Surface("Flesh", kCharacterLayer);
    // With vip set, an explosive object bleeds like a character instead of ringing as metal.
    boss->gameObject()->AddComponent<ExplosiveObject>()->vip = true;
    Impact(boss);
    EXPECT_EQ(fx->impactObj.get(), fx->bloodimpact.get());
}

// With "Blood" off a character shows the metal effect and explosions show it instead of gore.
TEST_F(EffectsRig, NoBloodShowsMetalEverywhere) {
    // Has to come before Build: the gore effect is replaced during the first frame, as the check
    // before any impact shows.
    KeyValueStore::SetInt("Blood", 0);
    Build();
    EXPECT_EQ(fx->explosiongore.get(), fx->metalImpact.get());
    Impact(Surface("Flesh", kCharacterLayer));
    EXPECT_EQ(fx->impactObj.get(), fx->metalImpact.get());
}

TEST_F(EffectsRig, EffectTurnsItsUpAxisToTheNormal) {
    Build();
    // A slope of 45 degrees, about (0.707, 0.707, 0), cannot be matched by an effect that was left
    // upright.
    const Vector3 normal = Vector3(1, 1, 0).normalized();
    Impact(Surface("Stone"), false, normal);
    const Vector3 up = fx->impactObj->transform()->up();
    EXPECT_NEAR(up.x, normal.x, 1e-4f);
    EXPECT_NEAR(up.y, normal.y, 1e-4f);
    // A zero normal gives no direction to turn to. The expected result is the fixed rotation (0,
    // 1, 0) in degrees, not the tilt left over from the previous hit.
    Impact(Surface("Stone"), false, Vector3::zero);
    const Vector3 e = fx->impactObj->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.y, 1.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
}

// A surface whose list holds no clip plays nothing before any sound was chosen, and keeps the last one after.
TEST_F(EffectsRig, EmptySoundListNeverPlaysANullClip) {
    Build();
    fx->glassImpactSounds.clear();
    Impact(Surface("Glass"));
    EXPECT_FALSE(fx->hitSound);
    EXPECT_EQ(PlayingSounds(), 0);
    EXPECT_EQ(fx->impactObj.get(), fx->glassImpact.get()) << "the effect still shows";
    // The wood hit chooses a clip, and the glass hit then plays that same clip again, so two
    // players are in use.
    Impact(Surface("Wood"));
    Impact(Surface("Glass"));
    EXPECT_EQ(fx->hitSound.get(), fx->woodImpactSounds[0].get());
    EXPECT_EQ(PlayingSounds(), 2);
}

struct SlenderCase {
    int level;
    float added;
};

void PrintTo(const SlenderCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class SlenderTable : public EffectsRig, public ::testing::WithParamInterface<SlenderCase> {};

// A 50-damage weapon fills the bar by 0.05, 0.005 or 0.0005 a hit by the level band, and not before level 1.
TEST_P(SlenderTable, ProgressByLevel) {
    Build();
    // Set after Build, so the level has to be read at the time of the hit and not at start.
    KeyValueStore::SetInt("LevelUnlock", GetParam().level);
    GameObject* barObj = GameObject::Create("Progress bar");
    auto* bar = barObj->AddComponent<ProgressBarScript>();
    bar->slider = barObj->AddComponent<Image>();
    // Starting from zero makes the fill amount after one hit equal to the amount added.
    bar->slider->SetFillAmount(0.0f);
    ProgressBarScript::Instance = bar;
    // Damage 50 gives 50 / 1000 = 0.05 in the first band, and a tenth of that in each following
    // band.
    gun->damage = 50;
    Impact(Surface("Slender"));
    EXPECT_NEAR(bar->slider->fillAmount(), GetParam().added, 1e-6f);
    EXPECT_EQ(fx->impactObj.get(), fx->fleshImpact.get());
}

// Both sides of each band edge are covered: 0 and 1, 10 and 11, 20 and 21.
INSTANTIATE_TEST_SUITE_P(Effects, SlenderTable,
                         ::testing::Values(SlenderCase{0, 0.0f}, SlenderCase{1, 0.05f},
                                           SlenderCase{10, 0.05f}, SlenderCase{11, 0.005f},
                                           SlenderCase{20, 0.005f}, SlenderCase{21, 0.0005f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Neither level nor damage is set here, so the tenth is a fixed step that does not need the
// Slender test's settings.
TEST_F(EffectsRig, KidAddsATenthToTheBar) {
    Build();
    GameObject* barObj = GameObject::Create("Progress bar");
    auto* bar = barObj->AddComponent<ProgressBarScript>();
    bar->slider = barObj->AddComponent<Image>();
    bar->slider->SetFillAmount(0.0f);
    ProgressBarScript::Instance = bar;
    Impact(Surface("kid"));
    EXPECT_NEAR(bar->slider->fillAmount(), 0.1f, 1e-6f);
}

// The player's first-person shot draws the player's tracer ahead along the shot; a third-person or non-player
// shot draws the characters' tracer.
TEST_F(EffectsRig, TracersByShooter) {
    Build();
    const Vector3 dir = Vector3(0, 0, 1);
    // The tracer goes to origin plus direction times distance: (0, 1, 0) + 4 * (0, 0, 1) = (0, 1,
    // 4).
    fx->BulletTracers(dir, Vector3(0, 1, 0), 4.0f, 0.0f, true);
    EXPECT_EQ(fx->tracerParticles.get(), fx->playerTracerParticles.get());
    EXPECT_EQ(fx->playerTracerParticles->transform()->position(), Vector3(0, 1, 4));
    // One start comes from building the rig and one from the shot.
    EXPECT_EQ(Starts(fx->playerTracerParticles), 2);
    fx->BulletTracers(Vector3(1, 0, 0), Vector3::zero, 2.0f, 0.0f, false);
    EXPECT_EQ(fx->tracerParticles.get(), fx->npcTracerParticles.get());
    EXPECT_NEAR((fx->npcTracerParticles->transform()->forward() - Vector3(1, 0, 0)).magnitude(), 0.0f, 1e-4f);
    fx->BulletTracers2(dir, Vector3::zero, 0.0f, 0.0f, false);
    EXPECT_EQ(fx->tracerParticles.get(), fx->npc2TracerParticles.get());
    // The previous call left a tracer selected, so the check below also shows that the old one is
    // not kept when its replacement is missing.
    fx->npcTracerParticles = nullptr;
    fx->BulletTracers(dir, Vector3::zero, 1.0f, 0.0f, false);
    EXPECT_FALSE(fx->tracerParticles) << "a missing tracer is skipped";
}

TEST_F(EffectsRig, ExplosionEffectMovesAndRestarts) {
    Build();
    // The count is taken after Build, so the start from creating the object is left out.
    const int before = Starts(fx->explosion);
    fx->ExplosionEffect(Vector3(5, 0, 5));
    EXPECT_EQ(fx->explosion->transform()->position(), Vector3(5, 0, 5));
    EXPECT_EQ(Starts(fx->explosion), before + 1);
}

}  // namespace
