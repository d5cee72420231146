// The player's timed services for the campaign (kill bonus, spawn window, level activation), the car buy
// and drive buttons, the car-repaired message and the action music.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "game/campaign/Missions.h"
#include "game/cars/VCXCarCameraConfig.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerRigTesting.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace {

constexpr float kLongClip = 60.0f;  // long enough that every play of a test is still sounding at its end

// Shared fixture: `PlayerRig` supplies the built player, its `hub` and the simulated clock that
// `Frames` and `Seconds` advance; this class adds a campaign director and a way to count sounds.
class CampaignHooks : public PlayerRig {
  protected:
    // `Build` has to come first, because the director is hung on the finished `hub`. The object is
    // switched off before `Missions` is added, so the component serves as a plain store of money
    // and mission time that the tests read back.
    void BuildWithDirector() {
        Build();
        GameObject* director = GameObject::Create("DinoCounter");
        director->SetActive(false);
        missions = director->AddComponent<Missions>();
        hub->missionobj = director;
    }
    // The length is given in samples: 22050 per second times 60 s makes 1,323,000 samples on one
    // channel.
    AudioClip* LongClip(const char* name) { return AudioClip::Create(name, 22050 * kLongClip, 1, 22050); }
    // Counts the one-shots sounding at this moment, not those started since the build, so a clip
    // that had already ended would be missed.
    int Plays() const { return hub->otherfx->playingOneShots(); }

    // Stays null unless the test builds with `BuildWithDirector`.
    Missions* missions = nullptr;
};

// ---- Pending-call services ----------------------------------------------------------------------------

enum class Service { KillBonus, SpawnWindow, LevelActivation };

// One timeline for a service: when it is called and when its flag is expected to rise and fall, in
// seconds on the simulated clock.
struct PendingCase {
    const char* name;
    Service service;
    // Must be in ascending order: the test looks only at the next entry, so an earlier time placed
    // behind a later one would be called late.
    std::vector<float> calls;                      // seconds from the start of the case
    std::vector<std::pair<float, float>> actions;  // when the service's flag is up; an end past the run
                                                   // means it stays up
};

// GoogleTest finds this overload by argument type and prints the case name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const PendingCase& c, std::ostream* os) {
    *os << c.name;
}

class PendingCalls : public CampaignHooks, public testing::WithParamInterface<PendingCase> {
  protected:
    // Makes one request the way the game does. Only the kill bonus takes input: its amounts and
    // the raised `timeshot` must be in place before `updatemissiontime` reads them, and they are
    // set anew for each call.
    void Call(Service s) {
        switch (s) {
            case Service::KillBonus:
                hub->timeseconds = 2;
                hub->timemoney = 20;
                ++hub->timeshot;
                hub->updatemissiontime();
                break;
            case Service::SpawnWindow:
                hub->activespawnerinit();
                break;
            case Service::LevelActivation:
                hub->onlevelactive();
                break;
        }
    }
    // Picks the public flag through which the service shows that it is acting, so one test body
    // can watch all three.
    bool Flag(Service s) const {
        switch (s) {
            case Service::KillBonus:
                return hub->moneytimeon;
            case Service::SpawnWindow:
                return hub->activespawner;
            case Service::LevelActivation:
                return hub->onthelevelbool;
        }
        // Reached only by a value outside the three enumerators; it gives every path a return
        // value.
        return false;
    }
};

// Replays the calls frame by frame and records each rise and fall of the flag, then compares the
// recorded intervals with the expected ones. An additional, missing or early action therefore
// fails, not just a wrong final state.
TEST_P(PendingCalls, ActAfterTheLastCallOfABurst) {
    const PendingCase& c = GetParam();
    BuildWithDirector();
    // Longer than the latest expected change, the rise at 7.5 s in `LevelTwice`.
    const float runLength = 10.0f;
    // Case times count from here, whatever the clock already showed after the build.
    const float start = Time::time();
    size_t next = 0;
    std::vector<std::pair<float, float>> seen;
    bool up = false;
    // Due calls are made before the frame and the flag is read after it, so even an immediate rise
    // is recorded at least one frame after its call. The 0.0001 s margin keeps float rounding from
    // putting a call off to the next frame.
    for (float elapsed = 0.0f; elapsed < runLength; elapsed = Time::time() - start) {
        while (next < c.calls.size() && c.calls[next] <= elapsed + 1e-4f) Call(c.service), ++next;
        Frames(1);
        const float now = Time::time() - start;
        // The end is provisional: 11 s lies past the 10 s run, so a flag that never falls keeps it
        // and counts as staying up.
        if (Flag(c.service) && !up) seen.push_back({now, runLength + 1.0f});
        if (!Flag(c.service) && up) seen.back().second = now;
        up = Flag(c.service);
    }
    // Has to stop the test on a mismatch, since the loop below indexes `c.actions` by the length
    // of `seen`.
    ASSERT_EQ(seen.size(), c.actions.size());
    // One and a half frames cover the frame between a call and the reading of its effect, plus
    // rounding.
    const float frame = 1.5f / kFps;
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i].first, c.actions[i].first, frame) << "rise " << i;
        if (c.actions[i].second > runLength)
            EXPECT_GT(seen[i].second, runLength) << "stays up " << i;
        else
            EXPECT_NEAR(seen[i].second, c.actions[i].second, frame) << "fall " << i;
    }
}

// The spaced cases leave more than the service's delay between calls, so each call acts by itself:
// spawn requests at 0.5 s and 2.0 s open windows at 1.5 s and 3.0 s. The case names become part of
// the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    FPSPlayer, PendingCalls,
    testing::Values(
        // Three kills within half a second: the bonus shows from the first until 1 s after the third.
        PendingCase{"KillBonusBurst", Service::KillBonus, {0.1f, 0.35f, 0.6f}, {{0.1f, 1.6f}}},
        PendingCase{"KillBonusSpaced", Service::KillBonus, {0.1f, 3.0f}, {{0.1f, 1.1f}, {3.0f, 4.0f}}},
        // Five requests over 0.9 s open one window of 0.2 s, 1 s after the last.
        PendingCase{"SpawnBurst", Service::SpawnWindow, {0.5f, 0.725f, 0.95f, 1.175f, 1.4f}, {{2.4f, 2.6f}}},
        PendingCase{"SpawnSpaced", Service::SpawnWindow, {0.5f, 2.0f}, {{1.5f, 1.7f}, {3.0f, 3.2f}}},
        // Two activations 2 s apart: the checks start 5 s after the second and stay on.
        PendingCase{"LevelTwice", Service::LevelActivation, {0.5f, 2.5f}, {{7.5f, 100.0f}}},
        PendingCase{"LevelOnce", Service::LevelActivation, {1.0f}, {{6.0f, 100.0f}}}),
    [](const testing::TestParamInfo<PendingCase>& info) { return std::string(info.param.name); });

// No frame runs between the calls, so the sums must be made inside `updatemissiontime` and not
// when the burst ends: 100 + 3 × 20 = 160 money and 30 + 3 × 2 = 36 s.
TEST_F(CampaignHooks, KillBonusAddsMoneyAndTimeAtOnce) {
    BuildWithDirector();
    missions->money = 100;
    missions->timemission = 30.0f;
    for (int kill = 0; kill < 3; ++kill) {
        hub->timeseconds = 2;
        hub->timemoney = 20;
        ++hub->timeshot;
        hub->updatemissiontime();
    }
    EXPECT_EQ(missions->money, 160);
    EXPECT_FLOAT_EQ(missions->timemission, 36.0f);
    EXPECT_TRUE(hub->moneytimeon);
}

// Level maps run the same player with no campaign director: a kill bonus there changes no money and
// must not fail.
TEST_F(CampaignHooks, KillBonusWithoutADirectorOnlyShowsTheBonus) {
    Build();
    // Guards the premise: if the rig ever linked a director itself, the rest would no longer test
    // the case without one.
    ASSERT_FALSE(hub->missionobj);
    ++hub->timeshot;
    hub->timemoney = 50;
    hub->updatemissiontime();
    EXPECT_TRUE(hub->moneytimeon);
    // Just past the 1 s for which the bonus shows after the last kill; by then the pending count
    // must be back at 0 too.
    Seconds(1.2f);
    EXPECT_FALSE(hub->moneytimeon);
    EXPECT_EQ(hub->timeshot, 0);
    // The second variant: `missionobj` is set but carries no `Missions`, so checking the object
    // for null is not enough.
    GameObject* emptyObject = GameObject::Create("Not a director");
    hub->missionobj = emptyObject;
    ++hub->timeshot;
    hub->updatemissiontime();
    Seconds(1.2f);
    EXPECT_FALSE(hub->moneytimeon);
}

// ---- Car buttons --------------------------------------------------------------------------------------

struct CarCase {
    const char* name;
    bool locked;
    // A pointer to member lets the table name which lock flag of the car's config to raise.
    bool VCXCarCameraConfig::*kind;  // null: a car without a kind flag
    // Changes the player's car counts before the look; an empty function means that no car is
    // owned.
    std::function<void(FPSPlayer&)> owned;
    bool buyButton;
    bool FPSPlayer::*offer;  // the one offer flag set, or null
};

void PrintTo(const CarCase& c, std::ostream* os) {
    *os << c.name;
}

class CarButtons : public CampaignHooks, public testing::WithParamInterface<CarCase> {
  protected:
    // Builds both buttons switched off, so one found active later was turned on by the player's
    // code. The captions sit at different places: the first child of the buy button, but the
    // second child of the drive button, behind its icon.
    void BuildButtons() {
        Build();
        buy = GameObject::Create("Buy button");
        GameObject* caption = GameObject::Create("Caption");
        caption->transform()->SetParent(buy->transform(), false);
        caption->AddComponent<Text>();
        drive = GameObject::Create("Drive button");
        GameObject::Create("Icon")->transform()->SetParent(drive->transform(), false);
        GameObject* driveCaption = GameObject::Create("Caption");
        driveCaption->transform()->SetParent(drive->transform(), false);
        driveCaption->AddComponent<Text>();
        buy->SetActive(false);
        drive->SetActive(false);
        hub->carshopbutton = buy;
        hub->usecarbutton = drive;
    }
    // Returns the door and not the car, as a ray would hit a part of it. The config sits on the
    // parent, so `ChooseCarButtons` has to search upwards from the object it is given.
    GameObject* Car(bool locked, bool VCXCarCameraConfig::*kind) {
        GameObject* car = GameObject::Create("Car");
        auto* config = car->AddComponent<VCXCarCameraConfig>();
        config->lockcar = locked;
        if (kind) config->*kind = true;
        GameObject* door = GameObject::Create("Door collider");
        door->transform()->SetParent(car->transform(), false);
        return door;
    }
    // The six offer flags as a list, so a test can check that one is set and the other five are
    // not.
    std::vector<bool FPSPlayer::*> Offers() const {
        return {&FPSPlayer::hummercarbool,  &FPSPlayer::buggycarbool, &FPSPlayer::sedancarbool,
                &FPSPlayer::classiccarbool, &FPSPlayer::sportcarbool, &FPSPlayer::suvcarbool};
    }

    GameObject* buy = nullptr;
    GameObject* drive = nullptr;
};

TEST_P(CarButtons, TheLookedAtCarOffersBuyOrDrive) {
    const CarCase& c = GetParam();
    BuildButtons();
    if (c.owned) c.owned(*hub);
    // No case expects a buggy offer, so this flag must be cleared wherever an offer is checked.
    hub->buggycarbool = true;  // left from looking at another car before
    hub->ChooseCarButtons(Car(c.locked, c.kind));
    EXPECT_EQ(buy->activeSelf(), c.buyButton);
    EXPECT_EQ(drive->activeSelf(), !c.buyButton);
    // Cases without an expected offer leave the flags unchecked; for them only the buttons count.
    if (c.offer) {
        for (bool FPSPlayer::*flag : Offers()) EXPECT_EQ(hub->*flag, flag == c.offer);
    }
    // The crosshair back on its aiming texture hides both.
    hub->UpdateReticle(true);
    EXPECT_FALSE(buy->activeSelf());
    EXPECT_FALSE(drive->activeSelf());
}

// Buying is offered only when the car is locked, has a kind and none of that kind is owned. Owning
// two sedans does not unlock a sport car; each remaining combination leads to the drive button.
INSTANTIATE_TEST_SUITE_P(
    FPSPlayer, CarButtons,
    testing::Values(
        CarCase{"LockedSuvNotOwned", true, &VCXCarCameraConfig::suvlock, {}, true, &FPSPlayer::suvcarbool},
        CarCase{"LockedSuvOwned", true, &VCXCarCameraConfig::suvlock, [](FPSPlayer& p) { p.suvcar = 1; },
                false, nullptr},
        CarCase{"LockedHummer", true, &VCXCarCameraConfig::hummerlock, {}, true, &FPSPlayer::hummercarbool},
        CarCase{"LockedSportWithAnotherCarOwned", true, &VCXCarCameraConfig::sportlock,
                [](FPSPlayer& p) { p.sedancar = 2; }, true, &FPSPlayer::sportcarbool},
        CarCase{"UnlockedCarIsDriven", false, &VCXCarCameraConfig::classiclock, {}, false, nullptr},
        CarCase{"LockedCarOfNoKindIsDriven", true, nullptr, {}, false, nullptr}),
    [](const testing::TestParamInfo<CarCase>& info) { return std::string(info.param.name); });

// The cupboard has no car config, so the drive button doubles as the general use button.
TEST_F(CarButtons, AnyOtherUsableObjectOffersTheUseButton) {
    BuildButtons();
    hub->ChooseCarButtons(GameObject::Create("Cupboard"));
    EXPECT_TRUE(drive->activeSelf());
    EXPECT_FALSE(buy->activeSelf());
}

TEST_F(CarButtons, WithoutAUseButtonNothingShows) {
    BuildButtons();
    // The car would otherwise get a buy offer, so a missing use button must end the choice before
    // the buy button or an offer flag is touched.
    hub->usecarbutton = nullptr;
    hub->ChooseCarButtons(Car(true, &VCXCarCameraConfig::suvlock));
    EXPECT_FALSE(buy->activeSelf());
    EXPECT_FALSE(hub->suvcarbool);
}

// Looking at a locked car through the crosshair is what offers the buy button in the game.
TEST_F(CarButtons, TheCrosshairOnALockedCarOffersToBuyIt) {
    // The weapon objects are put together in the callback, where `control`, `player` and `hub` can
    // already be used. They are disabled because the player only needs their data here, not their
    // own frame steps.
    Build([&](FPSRigidBodyWalker&) {
        GameObject* root = GameObject::Create("Weapons");
        auto* weapons = root->AddComponent<PlayerWeapons>();
        weapons->SetEnabled(false);
        auto* weapon = root->AddComponent<WeaponBehavior>();
        weapon->SetEnabled(false);
        weapons->CurrentWeaponBehaviorComponent = weapon;
        weapons->currentWeapon = 5;
        control->weaponObj = root;
        player->AddComponent<Ironsights>()->SetEnabled(false);
        // Each bit stands for a layer: the use ray may hit all of them except 2 and 11.
        hub->rayMask = ~((1 << 2) | (1 << 11));
    });
    // Made by hand because `BuildButtons` calls `Build` itself, without the weapon setup. The
    // drive button has no caption here and must still show.
    GameObject* caption = GameObject::Create("Caption");
    buy = GameObject::Create("Buy button");
    caption->transform()->SetParent(buy->transform(), false);
    caption->AddComponent<Text>();
    drive = GameObject::Create("Drive button");
    buy->SetActive(false);
    drive->SetActive(false);
    hub->carshopbutton = buy;
    hub->usecarbutton = drive;
    const Vector3 eyes = camera->transform()->position();
    // The box is centred 1.5 units straight ahead, within the default `reachDistance` of 2.1. Here
    // the config is on the object that the ray hits.
    GameObject* car =
        Box("Car", eyes + camera->transform()->forward() * 1.5f, Vector3(1.8f, 1.2f, 1.0f), "Usable");
    auto* config = car->AddComponent<VCXCarCameraConfig>();
    config->lockcar = true;
    config->suvlock = true;
    // Nothing calls `ChooseCarButtons` directly; the frame step has to cast the ray, find the car
    // and choose the button.
    Frames(3);
    EXPECT_TRUE(buy->activeSelf());
    EXPECT_FALSE(drive->activeSelf());
    EXPECT_TRUE(hub->suvcarbool);
    // The crosshair stays on the car, so the ownership count must be read again while looking, not
    // just when the car is first hit.
    hub->suvcar = 1;  // bought in the shop
    Frames(2);
    EXPECT_FALSE(buy->activeSelf());
    EXPECT_TRUE(drive->activeSelf());
}

// ---- Message and music --------------------------------------------------------------------------------

TEST_F(CampaignHooks, CarRepairedMessageShowsForTenSeconds) {
    GameObject* message = GameObject::Create("Respawned car");
    GameObject* panel = GameObject::Create("Panel");
    panel->transform()->SetParent(message->transform(), false);
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(panel->transform(), false);
    Text* text = label->AddComponent<Text>();
    message->SetActive(false);
    Build();
    hub->respawnedcar = message;
    hub->respawntext = text;
    hub->respawnmsg();
    EXPECT_TRUE(message->activeSelf());
    EXPECT_EQ(text->text, "the car was repaired and respawned in");
    // The two waits bracket the limit: still shown at 9.8 s, gone at 10.2 s.
    Seconds(9.8f);
    EXPECT_TRUE(message->activeSelf());
    Seconds(0.4f);
    EXPECT_FALSE(message->activeSelf());
}

TEST_F(CampaignHooks, ActionMusicPlaysOncePerThreeMinutes) {
    Build();
    // All five pieces are set, so whichever one is chosen can be counted.
    hub->actionmusic = LongClip("m1");
    hub->actionmusic2 = LongClip("m2");
    hub->actionmusic3 = LongClip("m3");
    hub->actionmusic4 = LongClip("m4");
    hub->actionmusic5 = LongClip("m5");
    hub->initmusic();
    Seconds(10.0f);
    hub->initmusic();  // a second enemy shot 10 s later
    // A second piece would overlap the first, as both last 60 s, and make this 2.
    EXPECT_EQ(Plays(), 1);
    EXPECT_TRUE(hub->pausemusic);
    // This reaches 180.5 s after the first call. Had the ignored call at 10 s restarted the pause,
    // it would last until 190 s and the flag would still be up.
    Seconds(170.5f);
    EXPECT_FALSE(hub->pausemusic);
    hub->initmusic();
    EXPECT_TRUE(hub->pausemusic);
}

}  // namespace
