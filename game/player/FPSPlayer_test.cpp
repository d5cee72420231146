/*
 * Drives the player component through an engine stepped frame by frame and checks the state it
 * leaves behind. Most cases use a bare player made by the fixture: they call a method such as
 * ApplyDamage, then step the engine so that timed routines and the health text catch up. Probe
 * components record the messages and activations that reach other objects. One case runs a whole
 * content scene, and the last group puts a weapon in the hands of a walking player and presses
 * keys. Settings pass through the key-value store and the global time scale, so the order of
 * writing them and creating the player matters.
 */
#include "game/player/FPSPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Application.h"
#include "engine/services/Culture.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUITexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/CameraControl.h"
#include "game/player/HealthText.h"
#include "game/player/InputControl.h"
#include "game/weapons/WeaponBehavior.h"

// Counts what reaches an object: the "Die" message and activations.
class PlayerProbe : public Behaviour {
  public:
    int dies = 0;
    // Rises each time the object is switched on, so on the lose panel it tells one opening from
    // several.
    int enables = 0;
    void OnEnable() override { ++enables; }
    void Die() { ++dies; }
};

// The player sends "Die" by name, and a message reaches only methods registered here. Without the
// entry the count would stay 0.
REGISTER_COMPONENT(PlayerProbe, Behaviour) {
    METHODS(Die);
}

namespace {

// The length of one engine step, used to bound how far regeneration can run past its cap.
constexpr float kFrame = 1.0f / 60.0f;

// The health read-out as the game ships it: a canvas with the health, first-aid and grenade lines.
GameObject* MakeHealthTemplate() {
    // The child names are part of the test: the cases find the health and kit lines by them. The
    // player shows a copy, healthGuiObjInstance, and not this template.
    return SceneLoader::LoadPrefabJson(nlohmann::json::parse(R"({"root": {
        "name": "HealthHud",
        "components": [{"type": "Canvas"}, {"type": "HealthText"}],
        "children": [
          {"name": "lifehealthtext", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
          {"name": "aidammo", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
          {"name": "grenadeammotext", "components": [{"type": "RectTransform"}, {"type": "Text"}]}
        ]}})"),
                                       "HealthHud");
}

class PlayerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        // The language is global and one case below leaves it on Japanese, so each test sets it
        // again.
        Application::SetSystemLanguage(SystemLanguage::English);
    }

    // A player with its sound sources, a health read-out, a life bar and a hidden lose panel.
    FPSPlayer* MakePlayer(const std::function<void(FPSPlayer&)>& configure = {}) {
        GameObject* go = GameObject::Create("FPS Player");
        go->SetTag("Player");
        // The same layer that the start-up case checks in its collision pairs and that the use ray
        // of the frame cases leaves out.
        go->SetLayer(11);
        // Three sources, because start-up hands them out by position. They begin fully spatial so
        // that the change to flat sound can be seen.
        for (int i = 0; i < 3; ++i) go->AddComponent<AudioSource>()->spatialBlend = 1.0f;
        probe = go->AddComponent<PlayerProbe>();
        player = go->AddComponent<FPSPlayer>();
        player->healthGuiObj = MakeHealthTemplate();
        GameObject* bar = GameObject::Create("LifeBar");
        GameObject* fill = GameObject::Create("Fill");
        fill->transform()->SetParent(bar->transform(), false);
        lifeFill = fill->AddComponent<Image>();
        // Hidden until the first hit, which must switch it on.
        bar->SetActive(false);
        player->lifeplayerbar = bar;
        GameObject* lose = GameObject::Create("Lose");
        // Switched off before the probe is added, so that the first activation the probe counts is
        // the opening of the panel.
        lose->SetActive(false);
        loseProbe = lose->AddComponent<PlayerProbe>();
        player->lose = lose;
        // Runs before the first step, so start-up already sees what the case sets here. Values
        // that start-up would overwrite have to be set after MakePlayer returns.
        if (configure) configure(*player);
        engine.Step(1);
        return player;
    }

    std::string HealthLine() const {
        GameObject* line = GameObject::Find("lifehealthtext");
        // A missing line gives a text that matches no expectation, so the case fails with a
        // readable message instead of reading through null.
        return line ? line->GetComponent<Text>()->text : "<none>";
    }

    // Rounds to the nearest whole frame: 6.9 s gives 414 steps. Plain truncation would lose a
    // frame whenever the float product falls just below a whole number.
    void StepSeconds(float seconds) { engine.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // gtest builds a new fixture for each test and so a new engine. The pointers below point into
    // its world and are good for that test only.
    Engine engine;
    FPSPlayer* player = nullptr;
    PlayerProbe* probe = nullptr;
    PlayerProbe* loseProbe = nullptr;
    Image* lifeFill = nullptr;
};

// ---- damage ----

struct DamageCase {
    const char* name;
    float startHealth;
    float damage;
    // True passes the object in front of the player. Otherwise a melee hit comes from the one
    // behind, and a shot has no attacker at all.
    bool withAttackerInFront;
    bool melee;
    // Applied after the fields are reset and just before the hit. An empty function leaves the
    // defaults.
    std::function<void(FPSPlayer&, WeaponBehavior&)> setup;
    float expectedHealth;
};

TEST_F(PlayerFixture, DamageTable) {
    // On foot a hit costs half: 40 takes 20 and leaves 80. A working block halves once more, so 40
    // takes 10 and leaves 90. A block needs the zoom, a weapon whose zoom blocks, an attacker in
    // front and, for a melee-only block, a melee hit.
    const DamageCase cases[] = {
        {"on foot takes half", 100, 40, false, false, {}, 80},
        {"invulnerable", 100, 40, false, false, [](FPSPlayer& p, WeaponBehavior&) { p.invulnerable = true; },
         100},
        {"blocked melee halves before the on-foot halving", 100, 40, true, true,
         [](FPSPlayer& p, WeaponBehavior& w) {
             w.zoomIsBlock = true;
             w.onlyBlockMelee = true;
             p.zoomed = true;
         },
         90},
        {"block needs the attacker in front", 100, 40, false, true,
         [](FPSPlayer& p, WeaponBehavior& w) {
             w.zoomIsBlock = true;
             p.zoomed = true;
         },
         80},
        {"melee-only block lets shots through", 100, 40, true, false,
         [](FPSPlayer& p, WeaponBehavior& w) {
             w.zoomIsBlock = true;
             w.onlyBlockMelee = true;
             p.zoomed = true;
         },
         80},
        {"no block while not zoomed", 100, 40, true, true,
         [](FPSPlayer&, WeaponBehavior& w) { w.zoomIsBlock = true; }, 80},
        {"dead with showHpUnderZero keeps the value", -5, 40, false, false, {}, -5},
        {"dead without showHpUnderZero pins at 0", -5, 40, false, false,
         [](FPSPlayer& p, WeaponBehavior&) { p.showHpUnderZero = false; }, 0},
    };
    MakePlayer();
    GameObject* weaponObj = GameObject::Create("Weapon");
    GameObject* attacker = GameObject::Create("Attacker");
    GameObject* behind = GameObject::Create("Behind");
    // The player stands at the origin looking along +z, so z = 3 is in front and z = -3 behind.
    attacker->transform()->SetPosition(Vector3(0, 0, 3));
    behind->transform()->SetPosition(Vector3(0, 0, -3));
    StepSeconds(1.0f);
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new weapon for each case, so that blocking flags set by one case do not reach the
        // next.
        WeaponBehavior* weapon = weaponObj->AddComponent<WeaponBehavior>();
        player->WeaponBehaviorComponent = weapon;
        player->hitPoints = c.startHealth;
        // One player serves the whole table, so everything a setup or a hit may change is put back
        // first.
        player->invulnerable = false;
        player->zoomed = false;
        player->blockState = false;
        player->showHpUnderZero = true;
        if (c.setup) c.setup(*player, *weapon);
        Transform* from =
            c.withAttackerInFront ? attacker->transform() : (c.melee ? behind->transform() : nullptr);
        // A null attacker is part of the contract here: the shots in the table pass one.
        player->ApplyDamage(c.damage, from, c.melee);
        EXPECT_FLOAT_EQ(player->hitPoints, c.expectedHealth);
        Object::DestroyImmediate(weapon);
    }
}

// Two blocked hits from dead ahead, differing only in hitCancelsBlock. With it on, as by default,
// the hit drops the zoom and raises blockState; with it off the zoom stays.
TEST_F(PlayerFixture, BlockedHitSetsBlockStateAndCancelsZoom) {
    MakePlayer();
    GameObject* attacker = GameObject::Create("Attacker");
    attacker->transform()->SetPosition(Vector3(0, 0, 3));
    auto* weapon = GameObject::Create("Weapon")->AddComponent<WeaponBehavior>();
    weapon->zoomIsBlock = true;
    player->WeaponBehaviorComponent = weapon;
    player->zoomed = true;
    player->ApplyDamage(40, attacker->transform(), true);
    EXPECT_TRUE(player->blockState);
    EXPECT_FALSE(player->zoomed);  // hitCancelsBlock
    // Close to 1 for an attacker dead ahead, so the value works like a cosine and is not in
    // degrees.
    EXPECT_GT(player->blockAngle, 0.99f);

    weapon->hitCancelsBlock = false;
    player->zoomed = true;
    player->ApplyDamage(40, attacker->transform(), true);
    EXPECT_TRUE(player->zoomed);
    // The first hit left this true, so the second one has to clear it.
    EXPECT_FALSE(player->blockState);
}

TEST_F(PlayerFixture, InvulnerableHitStillRestartsTheRegenerationWait) {
    MakePlayer([](FPSPlayer& p) { p.invulnerable = true; });
    // Moves the clock on, so that a time stamp equal to now can only come from the hit below.
    StepSeconds(2.0f);
    player->ApplyDamage(40, nullptr, false);
    EXPECT_FLOAT_EQ(player->hitPoints, 100);
    EXPECT_FLOAT_EQ(player->timeLastDamaged, Time::time());
}

TEST_F(PlayerFixture, DrivingHitTakesOneFromTheCarInstead) {
    GameObject* car = GameObject::Create("Car");
    auto* carHealth = car->AddComponent<ExplosiveObject>();
    carHealth->initialhitpoints = 100;  // a car's hit points start from its full value
    MakePlayer([&](FPSPlayer& p) {
        // Start-up would otherwise dissolve the player's root, which in this case is the car.
        p.removeTemplateRoot = false;
        p.transform()->SetParent(car->transform(), false);
    });
    player->driving = true;
    // Whatever the size of the hit, the car loses exactly 1 and the player nothing: 40 leaves the
    // car at 99.
    player->ApplyDamage(40, nullptr, false);
    EXPECT_FLOAT_EQ(player->hitPoints, 100);
    EXPECT_FLOAT_EQ(carHealth->hitPoints, 99);

    // A wrecked car shields the player without losing more.
    carHealth->hitPoints = 0;
    player->ApplyDamage(40, nullptr, false);
    EXPECT_FLOAT_EQ(player->hitPoints, 100);
    // A wreck stays at 0 and does not go to -1.
    EXPECT_FLOAT_EQ(carHealth->hitPoints, 0);
}

TEST_F(PlayerFixture, LowLifeAndLifeBarFollowHits) {
    MakePlayer();
    // Halved to 76, which leaves 24: low enough for the low-life state, and a bar filled to 0.24.
    player->ApplyDamage(152, nullptr, false);
    EXPECT_FLOAT_EQ(player->hitPoints, 24);
    EXPECT_TRUE(player->lowlife);
    EXPECT_FLOAT_EQ(lifeFill->fillAmount(), 0.24f);
    EXPECT_TRUE(player->lifeplayerbar->activeSelf());
}

// 115 is halved to 57.5 and leaves 42.5, shown as 42; 113 leaves 43.5, shown as 44. Rounding
// halves up would give 43 for the first.
TEST_F(PlayerFixture, HealthTextRoundsHalvesToEven) {
    struct Case {
        float damage;
        const char* text;
    } cases[] = {{115, "Health : 42%"}, {113, "Health : 44%"}, {0, "Health : 100%"}};
    for (const Case& c : cases) {
        MakePlayer();
        player->ApplyDamage(c.damage, nullptr, false);
        // The text is written during a frame, not by the hit itself.
        engine.Step(1);
        EXPECT_EQ(HealthLine(), c.text) << "damage " << c.damage;
        // The next case makes another player with its own read-out, and the lookup by name must
        // not find this one.
        Object::DestroyImmediate(player->healthGuiObjInstance.get());
    }
}

// 86 is halved to 43 and leaves 57. The language changes while the player lives and the next line
// already follows it, so it is not fixed at start-up. A language without its own text falls back
// to English.
TEST_F(PlayerFixture, HealthTextSpeaksTheSystemLanguage) {
    Application::SetSystemLanguage(SystemLanguage::French);
    MakePlayer();
    player->ApplyDamage(86, nullptr, false);
    engine.Step(1);
    EXPECT_EQ(HealthLine(), "Sant\u00e9 : 57%");
    Application::SetSystemLanguage(SystemLanguage::Japanese);
    player->ApplyDamage(2, nullptr, false);
    engine.Step(1);
    EXPECT_EQ(HealthLine(), "Health : 56%");
}

TEST_F(PlayerFixture, DeathSendsDieOnceAndOpensTheLosePanelOnce) {
    MakePlayer();
    // 300 is halved to 150 and leaves -50. The second hit finds a dead player and must not send
    // "Die" again, while the bar and the read-out stop at 0.
    player->ApplyDamage(300, nullptr, false);
    player->ApplyDamage(300, nullptr, false);
    EXPECT_EQ(probe->dies, 1);
    EXPECT_TRUE(player->diebool);
    EXPECT_FLOAT_EQ(lifeFill->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(player->HealthText->healthGui, 0.0f);
    StepSeconds(0.5f);
    // The panel opens about a second after death: still shut at 0.5 s, open at 1.1 s. diebool is
    // true only in between.
    EXPECT_FALSE(player->lose->activeSelf());
    StepSeconds(0.6f);
    EXPECT_TRUE(player->lose->activeSelf());
    EXPECT_FALSE(player->diebool);
    // A late hit on the dead player must not start a second ending, which the probe would count as
    // another opening.
    player->ApplyDamage(50, nullptr, false);
    StepSeconds(2.0f);
    EXPECT_EQ(probe->dies, 1);
    EXPECT_EQ(loseProbe->enables, 1);
}

TEST_F(PlayerFixture, FirstPersonDeathTipsTheCameraAndPausesItsControl) {
    // Created before the player, who looks for the main camera at start-up.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    auto* control = cam->AddComponent<CameraControl>();
    MakePlayer();
    // The camera controller starts in third person; this death is seen through the eyes.
    control->thirdPersonActive = false;
    engine.Step(1);
    player->ApplyDamage(300, nullptr, false);
    Quaternion tipped = Quaternion::Euler(-200.0f, 0.0f, 0.0f);
    Quaternion now = cam->transform()->localRotation();
    // A quaternion and its negative are the same rotation, so the size of their dot product is
    // compared with 1 and not the components.
    EXPECT_NEAR(std::fabs(tipped.x * now.x + tipped.y * now.y + tipped.z * now.z + tipped.w * now.w), 1.0f,
                1e-4f);
    StepSeconds(0.2f);
    // Off while the death is shown, so that the controller does not turn the tipped camera back,
    // and on again by the time the panel is open.
    EXPECT_FALSE(control->enabled());
    StepSeconds(1.0f);
    EXPECT_TRUE(control->enabled());
    EXPECT_TRUE(player->lose->activeSelf());
}

TEST_F(PlayerFixture, RevivedBeforeTheEndKeepsThePanelShut) {
    MakePlayer();
    player->ApplyDamage(300, nullptr, false);
    // Set inside the one-second delay. The ending looks at the health again before it opens the
    // panel.
    player->hitPoints = 100;
    StepSeconds(1.5f);
    EXPECT_FALSE(player->lose->activeSelf());
}

// ---- healing and regeneration ----

TEST_F(PlayerFixture, HealTable) {
    // A negative amount hurts: -10 is halved to 5 like a hit on foot, but from hunger -5 counts in
    // full. Healing stops at 200, so 50 + 300 gives 200 and not 350. A player at 0 is dead and
    // stays at 0.
    struct Case {
        float start, amount;
        bool hungry;
        float expected;
    } cases[] = {{50, -10, false, 45},
                 {50, -5, true, 45},
                 {50, 300, false, 200},
                 {50, 30, false, 80},
                 {0, 10, false, 0}};
    MakePlayer();
    for (const Case& c : cases) {
        player->hitPoints = c.start;
        player->HealPlayer(c.amount, c.hungry);
        EXPECT_FLOAT_EQ(player->hitPoints, c.expected) << c.start << " + " << c.amount;
    }
}

// The hit leaves 24, and nothing may come back for the first 6.9 s. Later checks see the health
// rise while still low, then pass 75 with the low-life state gone.
TEST_F(PlayerFixture, RegenerationWaitsThenStopsAtItsCap) {
    MakePlayer([](FPSPlayer& p) { p.regenerateHealth = true; });
    player->ApplyDamage(152, nullptr, false);  // 24 left
    ASSERT_TRUE(player->lowlife);
    StepSeconds(6.9f);
    EXPECT_FLOAT_EQ(player->hitPoints, 24);
    StepSeconds(1.0f);
    EXPECT_GT(player->hitPoints, 24);
    EXPECT_TRUE(player->lowlife);
    StepSeconds(2.0f);  // 25 per second
    EXPECT_GT(player->hitPoints, 75);
    EXPECT_FALSE(player->lowlife);
    StepSeconds(10.0f);
    EXPECT_GE(player->hitPoints, player->maxRegenHealth);
    // The last addition is not trimmed, so the health may pass the cap by one frame's share: at 25
    // per second that is about 0.42.
    EXPECT_LE(player->hitPoints, player->maxRegenHealth + player->healthRegenRate * kFrame + 1e-3f);
    EXPECT_FLOAT_EQ(lifeFill->fillAmount(), 1.0f);
}

TEST_F(PlayerFixture, InvulnerabilityStopsRegeneration) {
    MakePlayer([](FPSPlayer& p) { p.regenerateHealth = true; });
    player->ApplyDamage(100, nullptr, false);
    // Sets the flag at once and clears it after 3 s: it is still set at 2.9 s and gone at 3.1 s.
    player->reviveinmortal();
    EXPECT_TRUE(player->invulnerable);
    StepSeconds(2.9f);
    EXPECT_TRUE(player->invulnerable);
    StepSeconds(0.2f);
    EXPECT_FALSE(player->invulnerable);
}

// ---- hunger and thirst ----

TEST_F(PlayerFixture, HungerRisesEverySevenSeconds) {
    // One point every 7 s gives 10 points at 70 s, and the half second keeps the check clear of
    // the tick. Thirst is not switched on and stays at 0, and hunger below its maximum costs no
    // health.
    MakePlayer([](FPSPlayer& p) { p.usePlayerHunger = true; });
    StepSeconds(70.5f);
    EXPECT_FLOAT_EQ(player->hungerPoints, 10);
    EXPECT_FLOAT_EQ(player->thirstPoints, 0);
    EXPECT_FLOAT_EQ(player->hitPoints, 100);
}

TEST_F(PlayerFixture, StarvationTakesFiveEveryThreeSecondsUntilDeath) {
    // Hunger starts at its maximum, so the loss begins with the first interval. Ten intervals fit
    // into 30.5 s and take 50, which shows that this damage is not halved.
    MakePlayer([](FPSPlayer& p) {
        p.usePlayerHunger = true;
        p.hungerPoints = 100;
    });
    StepSeconds(30.5f);
    EXPECT_FLOAT_EQ(player->hitPoints, 50);
    EXPECT_FLOAT_EQ(player->hungerPoints, 100);
    EXPECT_EQ(probe->dies, 0);
    // The twentieth loss comes at 60 s and brings the health to 0, and the panel follows a second
    // later, inside the 62.5 s passed so far.
    StepSeconds(32.0f);
    EXPECT_FLOAT_EQ(player->hitPoints, 0);
    EXPECT_EQ(probe->dies, 1);
    EXPECT_TRUE(player->lose->activeSelf());
    // Starvation goes on being due after death but must neither push the health below 0 nor open
    // the panel again.
    StepSeconds(10.0f);
    EXPECT_FLOAT_EQ(player->hitPoints, 0);
    EXPECT_EQ(loseProbe->enables, 1);
}

// 10 hit points last two losses of 5, at 3 and 6 s. At 6.5 s the death is under way, and at 7.6 s
// the panel is open.
TEST_F(PlayerFixture, ThirstKillsThroughTheSameDeath) {
    MakePlayer([](FPSPlayer& p) {
        p.usePlayerThirst = true;
        p.thirstPoints = 100;
        p.hitPoints = 10;
    });
    StepSeconds(6.5f);
    EXPECT_FLOAT_EQ(player->hitPoints, 0);
    EXPECT_TRUE(player->diebool);
    StepSeconds(1.1f);
    EXPECT_TRUE(player->lose->activeSelf());
}

TEST_F(PlayerFixture, UpdateHungerClampsBetweenZeroAndTheMaximum) {
    MakePlayer();
    // Both ends are clamped: 0 + 250 stops at 100, then 100 - 400 stops at 0.
    player->UpdateHunger(250);
    EXPECT_FLOAT_EQ(player->hungerPoints, 100);
    player->UpdateHunger(-400);
    EXPECT_FLOAT_EQ(player->hungerPoints, 0);
    // A dead player takes no more thirst, so the 5 points below are ignored.
    player->hitPoints = 0;
    player->UpdateThirst(5);
    EXPECT_FLOAT_EQ(player->thirstPoints, 0);
}

// ---- first aid ----

TEST_F(PlayerFixture, FirstAidTable) {
    // A kit is spent only when the health is below 100 and the stock above 0; then the health
    // becomes 100 and the stock drops by one. In every other row both values stay as they were.
    struct Case {
        const char* name;
        float health;
        int kits;
        float expectedHealth;
        int expectedKits;
    } cases[] = {
        {"hurt with kits", 50, 3, 100, 2},
        {"full health keeps the kit", 100, 3, 100, 3},
        {"extra health is not cut back", 150, 3, 150, 3},
        {"no kits left", 50, 0, 50, 0},
        {"a negative stock stays as it is", 50, -2, 50, -2},
    };
    MakePlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->hitPoints = c.health;
        // The stock lives in the key-value store, not in the player, so writing the key is enough
        // to set it.
        KeyValueStore::SetInt("firstaid", c.kits);
        player->usemedkit();
        EXPECT_FLOAT_EQ(player->hitPoints, c.expectedHealth);
        EXPECT_EQ(KeyValueStore::GetInt("firstaid"), c.expectedKits);
    }
}

TEST_F(PlayerFixture, FirstAidUpdatesTheKitCountAndHealthText) {
    // Written before the player is made, so that the read-out starts with this number.
    KeyValueStore::SetInt("firstaid", 6);
    MakePlayer();
    engine.Step(1);
    EXPECT_EQ(GameObject::Find("aidammo")->GetComponent<Text>()->text, "6");
    // 60 is halved to 30 and leaves 70. The hit is needed because a kit is refused at full health.
    player->ApplyDamage(60, nullptr, false);
    player->usemedkit();
    engine.Step(1);
    EXPECT_EQ(GameObject::Find("aidammo")->GetComponent<Text>()->text, "5");
    EXPECT_EQ(HealthLine(), "Health : 100%");
    player->ApplyDamage(60, nullptr, false);
    player->usemedkit();
    // Read without a step in between, so usemedkit writes the count itself. Five kits were shown
    // plain and four are shown in yellow: the colour change lies between them.
    EXPECT_EQ(GameObject::Find("aidammo")->GetComponent<Text>()->text, "<color=yellow>4</color>");
}

TEST_F(PlayerFixture, FirstAidWhileDrivingFlagsTheCarForATenthOfASecond) {
    KeyValueStore::SetInt("firstaid", 3);
    MakePlayer();
    // In a car the kit is neither spent nor used on the player. The call only raises a flag, which
    // stays up for a tenth of a second and then drops by itself.
    player->driving = true;
    player->hitPoints = 50;
    player->usemedkit();
    EXPECT_TRUE(player->usemedkitbool);
    EXPECT_EQ(KeyValueStore::GetInt("firstaid"), 3);
    EXPECT_FLOAT_EQ(player->hitPoints, 50);
    StepSeconds(0.15f);
    EXPECT_FALSE(player->usemedkitbool);
}

TEST_F(PlayerFixture, SceneButtonsReachThePlayerByName) {
    KeyValueStore::SetInt("firstaid", 1);
    MakePlayer();
    player->hitPoints = 40;
    // Called through its name, so renaming the method or dropping its registration fails here and
    // not only when a button is pressed.
    player->gameObject()->SendMessage("usemedkit");
    EXPECT_FLOAT_EQ(player->hitPoints, 100);
    player->gameObject()->SendMessage("reviveinmortal");
    EXPECT_TRUE(player->invulnerable);
    // Stops the routine started just above, whose end would clear the flag. With the flag then
    // reset by hand, only the start by name can raise it again.
    player->StopAllRoutines();
    player->invulnerable = false;
    player->StartRoutine("delayinmortal");
    // No step is needed: the routine runs up to its first wait as soon as it is started.
    EXPECT_TRUE(player->invulnerable);
}

// ---- start-up ----

TEST_F(PlayerFixture, StartUpWithoutCompanionsWarnsOnceEach) {
    // Opened before the player exists, so that the start-up warnings are caught.
    LogCapture capture;
    GameObject* go = GameObject::Create("FPS Player");
    auto* bare = go->AddComponent<FPSPlayer>();
    // Several frames, so that a warning repeated on each frame would be counted more than once.
    engine.Step(3);
    // Fragments of the messages, one for each companion this player lacks. They are matched as
    // substrings, so the rest of the wording may change.
    const char* expected[] = {"Ironsights",
                              "InputControl",
                              "FPSRigidBodyWalker",
                              "WorldRecenter",
                              "the main camera not found",
                              "NPCRegistry",
                              "MovePlayerAndCamera",
                              "weapon object",
                              "AudioSources instead of three",
                              "health text template"};
    for (const char* what : expected) {
        int count = 0;
        for (const LogMessage& m : capture.messages())
            if (m.text.find(what) != std::string::npos) ++count;
        EXPECT_EQ(count, 1) << what;
    }
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
    // With no companions at all the hit still counts: 300 is halved to 150 and leaves -50. None of
    // these calls may log an error or fail.
    bare->ApplyDamage(300, nullptr, false);
    bare->usemedkit();
    bare->Destroysound();
    // Two seconds, enough for the delayed ending to run with no lose panel assigned.
    engine.Step(120);
    EXPECT_FLOAT_EQ(bare->hitPoints, -50);
}

TEST_F(PlayerFixture, StartUpSetsServicesLayersAndSounds) {
    // Set away from 1 first, so that the reset at start-up can be seen.
    Time::SetTimeScale(0.5f);
    MakePlayer();
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_EQ(Culture::current(), "es-ES");
    EXPECT_EQ(KeyValueStore::GetInt("Blood"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(player->thirdperson);
    EXPECT_EQ(player->predestianmax, 5);
    // Layer pairs that must not collide. Layers 11 and 0 are checked below as a counterexample,
    // since switching off every collision would satisfy this list.
    const std::pair<int, int> ignored[] = {{11, 12}, {12, 12}, {11, 13}, {13, 13}, {8, 2},
                                           {8, 13},  {8, 12},  {8, 11},  {8, 10}};
    for (auto [a, b] : ignored) EXPECT_TRUE(Physics::GetIgnoreLayerCollision(a, b)) << a << "," << b;
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(11, 0));
    ASSERT_EQ(player->aSources.size(), 3u);
    // The roles follow the order in which the sources sit on the object, so adding them in another
    // order would swap the sounds.
    EXPECT_EQ(player->otherfx.get(), player->aSources[0].get());
    EXPECT_EQ(player->hitmarkfx.get(), player->aSources[1].get());
    EXPECT_EQ(player->otherfx2.get(), player->aSources[2].get());
    for (auto& s : player->aSources) EXPECT_FLOAT_EQ(s->spatialBlend, 0.0f);
    EXPECT_TRUE(player->healthGuiObjInstance);
    EXPECT_EQ(HealthLine(), "Health : 100%");
}

// The template root only groups the parts in the scene. Start-up frees the player and its siblings
// to the top level first and then removes the root, which would otherwise take its children with
// it.
TEST_F(PlayerFixture, StartUpDissolvesTheTemplateRoot) {
    GameObject* root = GameObject::Create("PlayerTemplate");
    GameObject* sibling = GameObject::Create("Weapons");
    sibling->transform()->SetParent(root->transform(), false);
    MakePlayer([&](FPSPlayer& p) { p.transform()->SetParent(root->transform(), false); });
    engine.Step(1);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_EQ(sibling->transform()->parent(), nullptr);
    EXPECT_EQ(GameObject::Find("PlayerTemplate"), nullptr);
}

TEST_F(PlayerFixture, StartUpReadsBulletTimeAndSurvivalKeys) {
    struct Case {
        const char* name;
        // The values of the five keys start-up reads, in the order of the table below.
        int survival, level, wave, granny, bulletoff;
        int activeGrannies;
        // The opposite of the stored key: bulletoff 1 forbids bullet time.
        bool bulletTime;
        bool counterShown;
    } cases[] = {
        {"story mode, bullet time off", 0, 0, 0, 0, 1, 0, false, false},
        {"story mode with the granny enemy", 0, 0, 0, 1, 0, 1, true, false},
        {"survival wave 3", 1, 2, 3, 0, 0, 3, true, true},
        {"survival level 1 starts at wave 5", 1, 1, 2, 0, 0, 5, true, true},
        {"survival with an unknown wave", 1, 2, 7, 0, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All five keys are written for each case, because the store keeps what the case before
        // left there. They must be in place before MakePlayer, where start-up reads them.
        KeyValueStore::SetInt("SurvivalMode", c.survival);
        KeyValueStore::SetInt("Level", c.level);
        KeyValueStore::SetInt("Grannyinitwave", c.wave);
        KeyValueStore::SetInt("Granny", c.granny);
        KeyValueStore::SetInt("bulletoff", c.bulletoff);
        GameObject* grannies[5];
        GameObject* panel = GameObject::Create("grannys");
        GameObject* counter = GameObject::Create("count");
        counter->transform()->SetParent(panel->transform(), false);
        Text* counterText = counter->AddComponent<Text>();
        // Hidden at first, so that a panel found open was opened by start-up.
        panel->SetActive(false);
        MakePlayer([&](FPSPlayer& p) {
            p.grannys = panel;
            for (int i = 0; i < 5; ++i) {
                grannies[i] = GameObject::Create("Granny" + std::to_string(i));
                grannies[i]->SetActive(false);
            }
            p.Granny0 = grannies[0];
            p.Granny1 = grannies[1];
            p.Granny2 = grannies[2];
            p.Granny3 = grannies[3];
            p.Granny4 = grannies[4];
        });
        int active = 0;
        // Only the number switched on is checked, not which ones. On level 1 the stored wave 2 is
        // overruled and all five appear; wave 7 is not known and brings none.
        for (GameObject* g : grannies) active += g->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, c.activeGrannies);
        EXPECT_EQ(player->allowBulletTime, c.bulletTime);
        EXPECT_EQ(panel->activeSelf(), c.counterShown);
        if (c.counterShown) {
            EXPECT_EQ(counterText->text, "x0");
        }
        EXPECT_EQ(KeyValueStore::GetInt("Grannynumber"), 0);
    }
}

TEST_F(PlayerFixture, HeadsUpInstancesTakeTheirReticles) {
    auto makeReticle = [](const char* name) {
        GameObject* t = World::current().CreateGameObject(name, true);
        t->AddComponent<GUITexture>();
        return t;
    };
    MakePlayer([&](FPSPlayer& p) {
        p.CrosshairGuiObj = makeReticle("Crosshair");
        p.hitmarkerGuiObj = makeReticle("Hitmarker");
        // The alpha of 0.8 differs from the full alpha expected below, so a plain copy of this
        // colour would fail.
        p.hitmarkerColor = Color(1, 0, 0, 0.8f);
    });
    ASSERT_TRUE(player->CrosshairGuiTexture);
    ASSERT_TRUE(player->hitmarkerGuiTexture);
    // GUITexture positions are fractions of the screen, so this is its centre.
    EXPECT_EQ(player->CrosshairGuiObjInstance->transform()->position(), Vector3(0.5f, 0.5f, 0));
    EXPECT_FLOAT_EQ(player->CrosshairGuiTexture->color.a, 0.25f);
    EXPECT_FALSE(player->hitmarkerGuiTexture->enabled());
    // After each frame the hit marker shows its colour at full alpha.
    EXPECT_EQ(player->hitmarkerGuiTexture->color, Color(1, 0, 0, 1.0f));
    EXPECT_FLOAT_EQ(player->pickupReticleColor.a, 0.5f);
}

}  // namespace

namespace {

TEST(ProvingGround, StarvationEndsInTheLosePanel) {
    Engine engine;
    KeyValueStore::Open("");
    LogCapture capture;
    const std::string scene = Resources::ContentPath("scenes/proving.json");
    // The scene is content beside the code. Where it is not installed the case is skipped, not
    // failed.
    if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no content folder at " << scene;
    ASSERT_TRUE(SceneLoader::LoadSceneFile(scene));
    engine.Step(1);
    GameObject* playerObj = GameObject::Find("FPS Player");
    ASSERT_NE(playerObj, nullptr);
    FPSPlayer* player = playerObj->GetComponent<FPSPlayer>();
    // Asserted early, since the last check reads through it.
    ASSERT_TRUE(player->lose);
    // The range itself starts the player fed; here the player starts starving.
    player->hungerPoints = player->maxHungerPoints;
    // Two points every 0.4 s take 100 hit points in 50 losses, or 20 s.
    player->starveInterval = 0.4f;
    player->starveDmgAmt = -2.0f;
    // Regeneration would give back what starvation takes, and the time of death could no longer be
    // foreseen.
    player->regenerateHealth = false;
    // 25 s: the 20 s of starvation, the second before the panel opens and some room to spare.
    engine.Step(60 * 25);
    EXPECT_LE(player->hitPoints, 0.0f);
    EXPECT_TRUE(player->lose->activeSelf());
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
}

}  // namespace

// ---- the frame step ----

#include "game/player/PlayerRigTesting.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"

// Records the use messages in the order they arrive.
class UseProbe : public Behaviour {
  public:
    // A list and not a counter, because the order of the two messages is checked too.
    std::vector<std::string> calls;
    Ref<GameObject> user;
    void PickUpItem(GameObject* by) {
        calls.push_back("PickUpItem");
        user = by;
    }
    void ActivateObject() { calls.push_back("ActivateObject"); }
};

// Both messages are sent by name, so they arrive only because they are registered here.
REGISTER_COMPONENT(UseProbe, Behaviour) {
    METHODS(PickUpItem, ActivateObject);
}

namespace {

// All layers but two. Layer 11 is the player's own, and a ray starting at the eyes could otherwise
// hit the player first.
constexpr int kPlayerRayMask = ~((1 << 2) | (1 << 11));

// The walking player with a weapon in hand (its components switched off, their fields written by hand),
// the iron sights, and a use ray that sees everything but the player.
class FrameRig : public PlayerRig {
  protected:
    void BuildFrame(Ironsights::zoomType mode = Ironsights::zoomType::both) {
        Build([&](FPSRigidBodyWalker&) {
            GameObject* root = GameObject::Create("Weapons");
            weapons = root->AddComponent<PlayerWeapons>();
            // Switched off so that its own frame code cannot overwrite the fields a case writes by
            // hand. The weapon and the sights are switched off for the same reason.
            weapons->SetEnabled(false);
            weapon = root->AddComponent<WeaponBehavior>();
            weapon->SetEnabled(false);
            weapons->CurrentWeaponBehaviorComponent = weapon;
            // An ordinary weapon. Number 8 would bring in the forced first-person view, which has
            // a case of its own.
            weapons->currentWeapon = 5;
            control->weaponObj = root;
            sights = player->AddComponent<Ironsights>();
            sights->SetEnabled(false);
            sights->zoomMode = mode;
            hub->rayMask = kPlayerRayMask;
        });
    }

    // A usable box straight ahead of the eyes, `distance` away.
    UseProbe* UsableAhead(float distance, const char* tag = "Usable") {
        const Vector3 eyes = camera->transform()->position();
        // The box is 0.5 deep, so a centre 0.25 further on puts its near face exactly `distance`
        // from the eyes.
        GameObject* box = Box("Door", eyes + camera->transform()->forward() * (distance + 0.25f),
                              Vector3(1.0f, 1.0f, 0.5f), tag);
        UseProbe* probe = box->AddComponent<UseProbe>();
        Frames(2);  // the player looks at it before pressing
        return probe;
    }

    PlayerWeapons* weapons = nullptr;
    WeaponBehavior* weapon = nullptr;
    Ironsights* sights = nullptr;
};

// ---- aim ----

struct ZoomCase {
    const char* name;
    Ironsights::zoomType mode;
    float press;  // seconds the aim button is held
    bool aimedAfterRelease;
};

// gtest calls this to print the parameter. Without it a failure would show the bytes of the
// struct.
void PrintTo(const ZoomCase& c, std::ostream* os) {
    *os << c.name;
}

class ZoomByMode : public FrameRig, public ::testing::WithParamInterface<ZoomCase> {};

// A tap of 0.2 s and a press of 0.6 s lie on either side of the limit between tapping and holding.
// Only the mode with both behaviours tells them apart: the tap leaves the player aiming, the long
// press ends with the release.
TEST_P(ZoomByMode, PressAndRelease) {
    const ZoomCase& c = GetParam();
    BuildFrame(c.mode);
    Press(KeyCode::Mouse1, c.press);
    Seconds(0.1f);
    EXPECT_EQ(hub->zoomed, c.aimedAfterRelease);
    // A second press always toggles from where the first left it (a hold-mode press aims again).
    Hold(KeyCode::Mouse1, true);
    Frames(2);
    EXPECT_EQ(hub->zoomed, !c.aimedAfterRelease);
}

// In the rows, hold ends unaimed and toggle ends aimed however long the press is. The last two
// rows differ in the length of the press alone.
INSTANTIATE_TEST_SUITE_P(Frame, ZoomByMode,
                         ::testing::Values(ZoomCase{"HoldTap", Ironsights::zoomType::hold, 0.2f, false},
                                           ZoomCase{"HoldHold", Ironsights::zoomType::hold, 0.6f, false},
                                           ZoomCase{"ToggleTap", Ironsights::zoomType::toggle, 0.2f, true},
                                           ZoomCase{"ToggleHold", Ironsights::zoomType::toggle, 0.6f, true},
                                           ZoomCase{"BothTap", Ironsights::zoomType::both, 0.2f, true},
                                           ZoomCase{"BothHold", Ironsights::zoomType::both, 0.6f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameRig, TheSniperRifleAimsInFirstPersonAndGivesTheViewBack) {
    BuildFrame(Ironsights::zoomType::toggle);
    weapons->currentWeapon = 8;
    // Starts in third person, so that aiming has a view to take away and a second press one to
    // give back.
    control->thirdPersonActive = true;
    hub->thirdperson = true;
    Press(KeyCode::Mouse1, 0.1f);
    EXPECT_TRUE(hub->zoomed);
    EXPECT_FALSE(control->thirdPersonActive);
    Press(KeyCode::Mouse1, 0.1f);
    EXPECT_FALSE(hub->zoomed);
    EXPECT_TRUE(control->thirdPersonActive);
}

TEST_F(FrameRig, AWeaponThatCannotZoomNeverAims) {
    // Toggle mode, because an aim it let through would outlast the release and be seen by the
    // check.
    BuildFrame(Ironsights::zoomType::toggle);
    weapon->canZoom = false;
    Press(KeyCode::Mouse1, 0.1f);
    EXPECT_FALSE(hub->zoomed);
}

// ---- use ----

TEST_F(FrameRig, ATapSendsBothMessagesOnceOnTheFrameAfterRelease) {
    BuildFrame();
    UseProbe* door = UsableAhead(1.0f);
    Hold(KeyCode::F, true);
    // Short enough to count as a tap. Whether a press is a tap is known only at its release, so
    // nothing can be sent earlier.
    Seconds(0.2f);
    Hold(KeyCode::F, false);
    Frames(1);  // the release frame
    EXPECT_TRUE(door->calls.empty());
    Frames(1);
    // The order matters as well as the count: the pick-up message comes first, and it carries the
    // player object as its argument.
    ASSERT_EQ(door->calls, (std::vector<std::string>{"PickUpItem", "ActivateObject"}));
    EXPECT_EQ(door->user.get(), player);
    Seconds(1.0f);
    EXPECT_EQ(door->calls.size(), 2u) << "one tap, one activation";
}

TEST_F(FrameRig, AHoldSendsNothing) {
    BuildFrame();
    UseProbe* door = UsableAhead(1.0f);
    // Half a second is already a hold, so the limit lies between this and the 0.2 s of the tap
    // above.
    Press(KeyCode::F, 0.5f);
    Seconds(1.0f);
    EXPECT_TRUE(door->calls.empty());
}

// Also: the wall last under the crosshair is destroyed before the next press, which must not leave the
// use tracking holding it.
TEST_F(FrameRig, ObjectsThatAreNotUsableOrOutOfReachGetNothing) {
    BuildFrame();
    UseProbe* wall = UsableAhead(1.0f, "Untagged");
    Press(KeyCode::F, 0.1f);
    Seconds(0.5f);
    EXPECT_TRUE(wall->calls.empty());
    // Placed behind the wall while the wall still stands, so the frames stepped inside keep the
    // wall as the object last seen.
    UseProbe* far = UsableAhead(5.0f);
    Object::Destroy(wall->gameObject());
    // Destruction is deferred, so a frame has to pass before the wall is gone.
    Frames(1);
    Press(KeyCode::F, 0.1f);
    Seconds(0.5f);
    EXPECT_TRUE(far->calls.empty());
}

TEST_F(FrameRig, AUsableWithoutReceiverIsHarmless) {
    BuildFrame();
    const Vector3 eyes = camera->transform()->position();
    Box("Crate", eyes + camera->transform()->forward() * 1.25f, Vector3(1, 1, 0.5f), "Usable");
    Frames(2);
    // Opened after the scene is set up, so only what the key press logs is counted.
    LogCapture capture;
    Press(KeyCode::F, 0.1f);
    Seconds(0.5f);
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
    EXPECT_TRUE(hub->crosshairTextureState) << "the pick-up reticle shows over a usable object";
}

// The crosshair's after-frame ray must not replace the use ray's record: in third person the use ray
// starts ahead of the camera, past a post the crosshair ray meets first.
TEST_F(FrameRig, TheCrosshairRayKeepsItsOwnRecord) {
    BuildFrame();
    control->SetEnabled(false);  // the camera stays where the test puts it
    control->thirdPersonActive = true;
    // With these two values the use ray starts one unit ahead of the camera. The post ends at 0.7,
    // so that ray begins behind it, while the crosshair ray from the camera meets it at 0.5.
    control->zoomDistance = 1.0f;
    control->currentDistance = 0.0f;
    hub->raycastCrosshair = true;
    hub->WeaponBehaviorComponent = weapon;
    const Vector3 eyes = camera->transform()->position();
    const Vector3 ahead = camera->transform()->forward();
    weapon->weaponLookDirection = ahead;
    Box("Post", eyes + ahead * 0.6f, Vector3(0.2f, 0.2f, 0.2f));
    UseProbe* door = UsableAhead(2.5f);
    // Both rays have run by now, as the box helper steps two frames. If they shared one record, it
    // would hold the post here.
    ASSERT_NE(hub->hit.collider, nullptr);
    EXPECT_EQ(hub->hit.collider->gameObject(), door->gameObject());
    Press(KeyCode::F, 0.1f);
    Frames(2);
    EXPECT_EQ(door->calls.size(), 2u);
}

// ---- bullet time ----

TEST_F(FrameRig, BulletTimeEasesByAtMostThreeTimesTheFrameTimeAndSnapsBack) {
    BuildFrame();
    // A request for one second of bullet time. The loop below follows the whole course: down to
    // the floor of 0.35, the hold and the way back to 1.
    hub->StartRoutine(hub->ActivateBulletTime(1.0f));
    float previous = Time::timeScale();
    bool reachedFloor = false;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        const float scale = Time::timeScale();
        const float dt = Time::deltaTime();
        // Every change is bounded by the rate, except the final snap from within 0.05 of 1.
        if (scale != 1.0f || previous < 1.0f - 0.05f) {
            // The step allowed depends on the length of the frame just passed, so the easing is a
            // rate and not a fixed amount per frame.
            EXPECT_LE(std::fabs(scale - previous), 3.0f * dt + 1e-4f) << "frame " << i;
        }
        EXPECT_GE(scale, 0.35f - 1e-5f);
        // The physics step follows the time scale one frame late: it is worked out from the scale
        // in force before this frame's change.
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), hub->initialFixedTime * previous);
        if (scale <= 0.35f + 1e-5f) reachedFloor = true;
        previous = scale;
    }
    EXPECT_TRUE(reachedFloor);
    EXPECT_FALSE(hub->bulletTimeActive);
    // Compared exactly, since easing alone would only come near 1 and leave the game slightly
    // slow.
    EXPECT_EQ(Time::timeScale(), 1.0f) << "snapped to exactly 1";
}

TEST_F(FrameRig, TheSwitchForbidsBulletTimeAndRemembersIt) {
    BuildFrame();
    Press(KeyCode::T);
    EXPECT_FALSE(hub->allowBulletTime);
    // The key stores the opposite of the field: 1 means forbidden. Start-up reads it back, so the
    // choice outlives the player object.
    EXPECT_EQ(KeyValueStore::GetInt("bulletoff"), 1);
    // The request itself is not refused. It asks for 5 s but is cut short as soon as the routine
    // finds bullet time forbidden.
    hub->StartRoutine(hub->ActivateBulletTime(5.0f));
    Seconds(0.3f);
    EXPECT_FALSE(hub->bulletTimeActive) << "ends within a tenth of a second once forbidden";
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Press(KeyCode::T);
    EXPECT_TRUE(hub->allowBulletTime);
    EXPECT_EQ(KeyValueStore::GetInt("bulletoff"), 0);
}

TEST_F(FrameRig, AVehicleKillWithBulletTimeForbiddenHoldsATenthForTwoSecondsOfGameTime) {
    BuildFrame();
    // Forbids bullet time first, as this path is the one taken without it.
    Press(KeyCode::T);
    hub->bulleton = true;
    hub->bullettimeon();
    // At a scale of 0.1 two seconds of game time last 20 s of real time. The scale must still hold
    // after 19 s and be back at 1 after 20.5 s.
    Seconds(19.0f);  // 1.9 s of game time
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    Seconds(1.5f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Raised by hand before the call and cleared when the slow motion ends.
    EXPECT_FALSE(hub->bulleton);
}

// ---- hit marker ----

struct HitMarkerCase {
    const char* name;
    // Any value above 0 marks the weapon as a melee weapon.
    float meleeSwingDelay;
    // A blow struck with a firearm in hand, which must hide the marker although the weapon itself
    // has no swing delay.
    bool meleeActive;
    bool shows;
};

void PrintTo(const HitMarkerCase& c, std::ostream* os) {
    *os << c.name;
}

class HitMarker : public FrameRig, public ::testing::WithParamInterface<HitMarkerCase> {};

TEST_P(HitMarker, ShowsForThreeTenthsOfASecondAndNeverForMelee) {
    const HitMarkerCase& c = GetParam();
    BuildFrame();
    GameObject* marker = GameObject::Create("Hitmarker");
    marker->AddComponent<GUITexture>()->SetEnabled(false);
    hub->hitmarkerGuiTexture = marker->GetComponent<GUITexture>();
    weapon->meleeSwingDelay = c.meleeSwingDelay;
    weapon->meleeActive = c.meleeActive;
    hub->WeaponBehaviorComponent = weapon;
    // Starts the 0.3 s of the marker. The checks come after one frame, after a little over 0.25 s
    // and after a little over 0.35 s, so the last lies just past the end.
    hub->UpdateHitTime();
    Frames(1);
    EXPECT_EQ(hub->hitmarkerGuiTexture->enabled(), c.shows);
    Seconds(0.25f);
    EXPECT_EQ(hub->hitmarkerGuiTexture->enabled(), c.shows);
    Seconds(0.1f);
    EXPECT_FALSE(hub->hitmarkerGuiTexture->enabled());
    // Cleared for melee hits too, although they never showed the marker.
    EXPECT_FALSE(hub->hitMarkerState);
}

INSTANTIATE_TEST_SUITE_P(Frame, HitMarker,
                         ::testing::Values(HitMarkerCase{"Firearm", 0.0f, false, true},
                                           HitMarkerCase{"MeleeWeapon", 0.4f, false, false},
                                           HitMarkerCase{"QuickMelee", 0.0f, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- pause and the debug menu ----

TEST_F(FrameRig, ThePauseKeyShowsThePausePanelAndHidesTheControls) {
    BuildFrame();
    GameObject* panel = GameObject::Create("Pause");
    panel->SetActive(false);
    GameObject* controls = GameObject::Create("Controls");
    hub->pausemenu = panel;
    hub->cf2obj = controls;
    // Only the flag and the two objects are checked. Stopping time is left to the panel, which is
    // a bare object here.
    Press(KeyCode::Tab);
    EXPECT_TRUE(hub->paused);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(controls->activeSelf());
}

// Closing the debug menu over an open pause panel keeps the game paused: the panel resumes it.
TEST_F(FrameRig, ClosingTheDebugMenuLeavesAPausedGamePaused) {
    BuildFrame();
    Press(KeyCode::Escape);  // opened and closed once, so the saved time scale is 1
    Press(KeyCode::Escape);
    ASSERT_EQ(Time::timeScale(), 1.0f);
    // The pause is set up by hand, without its key, so that only the menu's own effect on the time
    // scale is seen.
    hub->paused = true;
    Time::SetTimeScale(0.0f);  // what the pause panel does when it opens
    Press(KeyCode::Escape);
    EXPECT_TRUE(hub->menuDisplayed);
    Press(KeyCode::Escape);
    EXPECT_FALSE(hub->menuDisplayed);
    EXPECT_TRUE(hub->paused);
    // The menu has a saved scale of 1 from its first opening. Putting that back here would let the
    // game run on behind the pause panel.
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

// F2 opens the same menu as Escape. The second press is read while the time scale is 0, so the key
// check must not depend on game time passing.
TEST_F(FrameRig, TheDebugMenuStopsTimeAndGivesItBack) {
    BuildFrame();
    Press(KeyCode::F2);
    EXPECT_TRUE(hub->menuDisplayed);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Press(KeyCode::F2);
    EXPECT_FALSE(hub->menuDisplayed);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
