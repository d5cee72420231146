// The player's police side: the wanted level as a star fill, its announcement and decay, the radio locks,
// the kept taxi and the traffic gate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/city/CityMaterials.h"
#include "game/city/CityTrafficCars.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"
#include "game/city/traffic/TrafficVehicleHandler.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerRigTesting.h"

namespace {

// The longest wait before a count is in the taxi case, about 46 s from its start. A clip shorter
// than that could run out before Plays() is read, and the count would drop.
constexpr float kLongClip = 60.0f;

class PoliceRig : public PlayerRig {
  protected:
    // The player with the star image (its parent is the frame) and long radio clips, so that every play
    // is still sounding when a case counts them.
    void BuildPolice() {
        GameObject* frameObj = GameObject::Create("Star frame");
        frame = frameObj->AddComponent<Image>();
        // The frame starts off and the fill at 0, so a case that later finds them on knows the
        // player switched them.
        frame->SetEnabled(false);
        GameObject* starObj = GameObject::Create("Stars");
        starObj->transform()->SetParent(frameObj->transform(), false);
        stars = starObj->AddComponent<Image>();
        stars->SetFillAmount(0.0f);
        Build();
        hub->police = true;
        hub->policestar = starObj;
        hub->radiopoliceaudio = LongClip("radio");
        hub->policepursuit = LongClip("pursuit");
        hub->policedown1 = LongClip("down 1");
        hub->policedown2 = LongClip("down 2");
        hub->claxon = LongClip("horn");
    }
    // 60 s at 22050 Hz is 1,323,000 samples on one channel. The product is a float, but it lies
    // below 2^24 and is therefore exact.
    AudioClip* LongClip(const char* name) { return AudioClip::Create(name, 22050 * kLongClip, 1, 22050); }
    // Counts the clips sounding at this moment on one source, not a history. It equals the number
    // of plays only while no clip has run out.
    int Plays() const { return hub->otherfx->playingOneShots(); }
    // Waits until `t` seconds after `start`.
    void Until(float start, float t) {
        while (Time::time() - start < t - 0.5f / kFps) Frames(1);
    }
    // Offence, then its announcement: the level stands at 0.1 with one decay chain from `announced`.
    float Announce() {
        // The call only starts a 5 s wait, so the level is still 0 right after it. Waiting 5.05 s
        // steps just past the announcement. The value returned is its nominal time, start plus 5,
        // from which the cases time the decay steps.
        hub->Updatestars();
        const float start = Time::time();
        Until(start, 5.05f);
        EXPECT_TRUE(hub->radiopolice);
        return start + 5.0f;
    }

    Image* frame = nullptr;
    // Filled to the wanted level, so a level of 0.1 fills a tenth of the row.
    Image* stars = nullptr;
};

// The offences come at 0, 1 and 3 s, and the wait runs from the first one. If a later offence
// restarted it, nothing would have happened yet at 5.1 s. The two repeats add nothing: the level
// becomes 0.1, not 0.3.
TEST_F(PoliceRig, ThreeOffencesWithinFiveSecondsGiveOneAnnouncementAndOneStep) {
    BuildPolice();
    const float start = Time::time();
    hub->Updatestars();
    Until(start, 1.0f);
    hub->Updatestars();
    Until(start, 3.0f);
    hub->Updatestars();
    Until(start, 4.9f);
    EXPECT_FALSE(hub->radiopolice);
    EXPECT_EQ(hub->policefloat, 0.0f);
    EXPECT_EQ(Plays(), 0);
    Until(start, 5.1f);
    EXPECT_TRUE(hub->radiopolice);
    // Set while an announcement is pending, so it must be clear again once the radio has spoken.
    EXPECT_FALSE(hub->pauseradio);
    EXPECT_NEAR(hub->policefloat, 0.1f, 1e-6f);
    EXPECT_NEAR(stars->fillAmount(), 0.1f, 1e-6f);
    EXPECT_TRUE(frame->enabled());
    EXPECT_EQ(Plays(), 1) << "one radio announcement";
    // The announcement also asks the spawners to top up, a second later.
    Until(start, 6.1f);
    EXPECT_TRUE(hub->activespawner);
}

// After the announcement each offence counts at once: 0.1 + 10 * 0.1 = 1.1, so the level may pass
// a full row. Each offence also starts its own decay chain, which takes 0.0025 every 5 s.
TEST_F(PoliceRig, TenOffencesFillTheRowAndSinkByTenStepsEveryFiveSeconds) {
    BuildPolice();
    const float announced = Announce();
    Until(announced, 1.0f);
    for (int i = 0; i < 10; ++i) hub->Updatestars();
    EXPECT_NEAR(hub->policefloat, 1.1f, 1e-5f);
    // The announcement's chain goes first, then the ten together, every 5 s.
    Until(announced, 5.5f);
    EXPECT_NEAR(hub->policefloat, 1.1f - 0.0025f, 1e-5f);
    // Read between the two groups of chains, so that the next difference holds only the ten steps
    // of 0.0025 due at 6 s.
    const float beforeTen = hub->policefloat;
    Until(announced, 6.1f);
    EXPECT_NEAR(beforeTen - hub->policefloat, 0.025f, 1e-5f);
    // By now the first chain has stepped at 5 and 10 s and the ten at 6 and 11 s: 1.1 - 0.005 -
    // 0.05 = 1.045.
    Until(announced, 11.1f);
    EXPECT_NEAR(hub->policefloat, 1.1f - 2 * 0.0025f - 2 * 0.025f, 1e-5f);
}

TEST_F(PoliceRig, AnOfficerInSightStopsTheChainThatFindsHim) {
    BuildPolice();
    const float announced = Announce();
    Until(announced, 4.0f);
    // Set before the step due at 5 s. That step finds an officer watching, takes nothing and does
    // not schedule another.
    hub->policeseecount = 3;
    Until(announced, 5.5f);
    EXPECT_NEAR(hub->policefloat, 0.1f, 1e-6f);
    hub->policeseecount = 0;
    // Long enough for the steps at 10 and 15 s that a surviving chain would have made, which would
    // leave 0.095.
    Until(announced, 16.0f);
    EXPECT_NEAR(hub->policefloat, 0.1f, 1e-6f) << "the stopped chain never comes back";
    hub->policeseecount = 1;
    // The decay step called by hand: it takes nothing while an officer sees the player and 0.0025
    // once none does.
    hub->Updatestars2();
    EXPECT_NEAR(hub->policefloat, 0.1f, 1e-6f);
    hub->policeseecount = 0;
    hub->Updatestars2();
    EXPECT_NEAR(hub->policefloat, 0.0975f, 1e-6f);
}

TEST_F(PoliceRig, HurtOfficerRaisesAtOnceAndTheEpisodeEndsAtZero) {
    BuildPolice();
    const float start = Time::time();
    hub->Updatestarspolice();
    EXPECT_NEAR(hub->policefloat, 0.12f, 1e-6f);
    EXPECT_TRUE(frame->enabled());
    EXPECT_EQ(Plays(), 0) << "no announcement for a hurt officer";
    // Less than the 0.0025 step measured above, so the level must stop at exactly 0 instead of
    // going negative.
    hub->policefloat = 0.002f;
    // Raised by hand so that their clearing at the end of the episode can be seen.
    hub->radiopolice = hub->policepursuitactive = hub->policebackupplay = true;
    Until(start, 5.1f);
    EXPECT_EQ(hub->policefloat, 0.0f);
    EXPECT_FALSE(hub->radiopolice);
    EXPECT_FALSE(hub->policepursuitactive);
    EXPECT_FALSE(hub->policebackupplay);
    EXPECT_FALSE(frame->enabled());
    EXPECT_EQ(stars->fillAmount(), 0.0f);
    // A new episode is announced again.
    hub->Updatestars();
    // With radiopolice cleared, the offence starts the 5 s wait again instead of raising the level
    // at once.
    EXPECT_TRUE(hub->pauseradio);
}

struct DownCase {
    const char* name;
    float gap;
    int messages;
};

class OfficerDown : public PoliceRig, public testing::WithParamInterface<DownCase> {};

// The first message locks the radio for 5 s. A second call after 3 s is silent, one after 6 s
// plays, and the first clip is still sounding then, so both are counted.
TEST_P(OfficerDown, AtMostOneMessagePerFiveSeconds) {
    BuildPolice();
    hub->policedown();
    Seconds(GetParam().gap);
    hub->policedown();
    EXPECT_EQ(Plays(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(FPSPlayer, OfficerDown,
                         testing::Values(DownCase{"ThreeSecondsApart", 3.0f, 1},
                                         DownCase{"SixSecondsApart", 6.0f, 2}),
                         [](const testing::TestParamInfo<DownCase>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so the case names have no spaces.
                             return std::string(info.param.name);
                         });

// The call at level 0 must be silent and must not use up the one play of the episode, or the first
// call at 0.3 would be silent too.
TEST_F(PoliceRig, PursuitRadioOncePerEpisodeAndOnlyWhenWanted) {
    BuildPolice();
    hub->policepursuiton();
    EXPECT_EQ(Plays(), 0);
    hub->policefloat = 0.3f;
    hub->policepursuiton();
    hub->policepursuiton();
    EXPECT_EQ(Plays(), 1);
    EXPECT_TRUE(hub->policepursuitactive);
}

// The second shot comes at 1.5 s and the check at 2.1 s. If each shot restarted the two seconds,
// the flag would still be set until 3.5 s.
TEST_F(PoliceRig, ShotFlagLastsTwoSecondsFromTheFirstShot) {
    BuildPolice();
    hub->shootedon();
    Seconds(1.5f);
    hub->shootedon();
    EXPECT_TRUE(hub->shooted);
    Seconds(0.6f);
    EXPECT_FALSE(hub->shooted);
}

// Calls at 0, 10 and 31 s sound the first and the last. The refused call must not restart the
// lock, or it would hold until 40 s and leave one play.
TEST_F(PoliceRig, TaxiHornAtMostOncePerThirtySeconds) {
    BuildPolice();
    hub->claxonsound();
    Seconds(10.0f);
    hub->claxonsound();
    Seconds(21.0f);
    hub->claxonsound();
    EXPECT_EQ(Plays(), 2);
}

TEST_F(PoliceRig, TrafficGateAlternatesEveryTwentiethOfASecond) {
    BuildPolice();
    int changes = 0;
    bool last = hub->velocity;
    // One second of frames, read after each, should show 20 changes at 0.05 s apiece. The margin
    // of 2 allows for steps that fall on frame boundaries.
    for (int frame = 0; frame < kFps; ++frame) {
        Frames(1);
        if (hub->velocity != last) ++changes;
        last = hub->velocity;
    }
    EXPECT_NEAR(changes, 20, 2);
}

// ---- The kept taxi ------------------------------------------------------------------------------------

class TaxiRig : public PoliceRig {
  protected:
    void BuildTaxis() {
        BuildPolice();
        GameObject::Create("Traffic")->AddComponent<TrafficVehicleHandler>();
        container = GameObject::Create("TRAFFIC_VEHICLES_CONTAINER");
        icon = GameObject::Create("Taxi icon");
        icon->SetActive(false);
        hub->icontaxi = icon;
    }
    // A city taxi in a holder of its own, `height` up in it, `distance` ahead of the player.
    CarTrafficVehicle* Taxi(float height, float distance, GameObject* holder = nullptr) {
        if (!holder) holder = GameObject::Create("Taxi holder");
        GameObject* taxi = cars.Build(holder, "taxi", Color(1, 0.8f, 0.1f, 1), 0.0f);
        // Placed before it is switched on, because switching on is what registers it with the
        // player.
        taxi->transform()->SetLocalPosition(Vector3(0, height, distance));
        const int registered = hub->taxinumber;
        taxi->SetActive(true);  // a taxi registers itself with the player when it is switched on
        EXPECT_EQ(hub->taxinumber, registered + 1);
        return taxi->GetComponent<CarTrafficVehicle>();
    }
    // The taxi choice runs 5 s after the player starts.
    void UntilChosen() { Seconds(5.2f); }

    CityMaterials materials;
    // Built from the materials, which must stay declared above it: members are initialised in the
    // order of their declaration.
    CityTrafficCars cars{materials};
    GameObject* container = nullptr;
    GameObject* icon = nullptr;
};

// The first to register is too low at 0.5, so the one at 2.0 is taken. The one at 3.0 is high
// enough too but comes later.
TEST_F(TaxiRig, TheFirstTaxiAboveTheStreetsIsKeptAndTheOthersGo) {
    BuildTaxis();
    CarTrafficVehicle* low = Taxi(0.5f, 40.0f);
    CarTrafficVehicle* kept = Taxi(2.0f, 40.0f);
    CarTrafficVehicle* later = Taxi(3.0f, 40.0f);
    GameObject* lowHolder = low->transform()->parent()->gameObject();
    GameObject* laterHolder = later->transform()->parent()->gameObject();
    // Registering alone chooses nothing; the choice waits for its moment.
    EXPECT_FALSE(hub->taxiActivated);
    UntilChosen();
    EXPECT_EQ(hub->taxiActivated.get(), kept->gameObject());
    EXPECT_TRUE(hub->taxifirst);
    EXPECT_EQ(kept->transform()->parent(), nullptr) << "the kept taxi leaves its holder";
    EXPECT_FALSE(lowHolder->activeSelf());
    EXPECT_FALSE(laterHolder->activeSelf());
    auto* impostor = kept->Impostor->GetComponent<GenericTrafficVehicleImpostor>();
    ASSERT_TRUE(impostor);
    EXPECT_TRUE(impostor->taxi);
    // The test never assigns this field, so the player has found the container itself.
    EXPECT_EQ(hub->taxigroup.get(), container);
}

// The city keeps each car kind's copies in one holder: a taxi that is not kept goes alone, and the
// holder with every other car in it stays on.
TEST_F(TaxiRig, ASharedHolderStaysOnAndOnlyTheOtherTaxiGoes) {
    BuildTaxis();
    CarTrafficVehicle* other = Taxi(0.5f, 40.0f, container);
    CarTrafficVehicle* kept = Taxi(2.0f, 40.0f, container);
    UntilChosen();
    EXPECT_EQ(hub->taxiActivated.get(), kept->gameObject());
    EXPECT_TRUE(container->activeSelf());
    EXPECT_FALSE(other->gameObject()->activeSelf());
}

TEST_F(TaxiRig, WithinReachTheTaxiStopsForThePlayerAndHonksOnce) {
    BuildTaxis();
    CarTrafficVehicle* taxi = Taxi(2.0f, 40.0f);
    UntilChosen();
    Seconds(1.1f);
    // The player is entered as the thing the taxi last detected, which is how the taxi is made to
    // wait.
    EXPECT_EQ(taxi->lastDetectedThing.get(), player->transform());
    EXPECT_TRUE(icon->activeSelf());
    // The stored distance dates from the last check, so it may lag the true one a little.
    EXPECT_NEAR(hub->distancetaxi,
                Vector3::Distance(taxi->transform()->position(), player->transform()->position()), 0.5f);
    // Longer than the 30 s horn lock, so the lock alone would allow a second horn. Only a rule of
    // one horn per wait keeps the count at 1.
    Seconds(40.0f);
    EXPECT_EQ(taxi->lastDetectedThing.get(), player->transform());
    EXPECT_EQ(Plays(), 1) << "one horn however long the taxi waits";
}

TEST_F(TaxiRig, OnTheTaxiItNoLongerWaitsForThePlayer) {
    BuildTaxis();
    CarTrafficVehicle* taxi = Taxi(2.0f, 40.0f);
    UntilChosen();
    Seconds(1.1f);
    hub->ontaxi = true;
    Seconds(1.1f);
    EXPECT_EQ(taxi->lastDetectedThing.get(), nullptr);
}

TEST_F(TaxiRig, BeyondReachTheTaxiIsSwitchedOff) {
    BuildTaxis();
    // Twice the distance of the case above, where the taxi still stops: the reach lies between 40
    // and 80.
    CarTrafficVehicle* taxi = Taxi(2.0f, 80.0f);
    UntilChosen();
    Seconds(1.1f);
    EXPECT_FALSE(taxi->gameObject()->activeSelf());
    EXPECT_EQ(taxi->lastDetectedThing.get(), nullptr);
    EXPECT_EQ(Plays(), 0);
}

TEST_F(TaxiRig, NightLightsFollowTheTimeOfDay) {
    BuildTaxis();
    CarTrafficVehicle* taxi = Taxi(2.0f, 40.0f);
    UntilChosen();
    // The lights are taken by position, as the second child of the impostor, so the order of its
    // children matters.
    GameObject* lights = taxi->Impostor->transform()->GetChild(1)->gameObject();
    hub->night = true;
    Seconds(1.1f);
    EXPECT_TRUE(lights->activeSelf());
    hub->night = false;
    Seconds(1.1f);
    EXPECT_FALSE(lights->activeSelf());
}

TEST_F(TaxiRig, NoTaxiAboveTheStreetsNoTaxiKept) {
    BuildTaxis();
    Taxi(0.5f, 40.0f);
    UntilChosen();
    // Gives the repeated taxi check time to run with no taxi kept.
    Seconds(2.0f);
    EXPECT_FALSE(hub->taxiActivated);
    EXPECT_FALSE(icon->activeSelf());
}

}  // namespace
