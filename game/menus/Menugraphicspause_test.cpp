/*
 * Builds a small city scene in code, opens the ammunition panel or the car-shop panel in it,
 * presses the buttons by calling their methods, and checks what reaches the director, the store,
 * the labels, the sounds and the time scale. A test first calls Build, then adjusts fields or
 * stored keys, then opens the panel, because opening is what makes the panel read them. Open stops
 * after one frame, while the game still runs; OpenAndSettle goes on until the freeze. The money
 * lives in the director's Missions and is mirrored in the store, so tests of a sale check both.
 */
#include "game/menus/Menugraphicspause.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/services/Application.h"
#include "engine/services/Culture.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/AdvertPanel.h"
#include "engine/ui/Advertisement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UITestScene.h"
#include "game/StoreKeys.h"
#include "game/campaign/Missions.h"
#include "game/menus/DinosaurCount.h"
#include "game/menus/MenuTestScenes.h"
#include "game/player/FPSPlayer.h"
#include "game/player/HealthText.h"
#include "game/weapons/WeaponBehavior.h"

namespace {

// A city in miniature: the player, the campaign director with its weapons registry, and one of the
// two panels, closed. The player, the director and the weapons stay inactive: the panel only reads
// and writes their fields.
class PausePanel : public MenuTestScenes {
  protected:
    // Both scenes are named in the build list because leaving the panel loads "Loading" and
    // restarting loads "city" again. Culture and language are set apart on purpose: the culture
    // decides how numbers are grouped (12345 reads 12.345 under es-ES), the language decides the
    // words, so English text with points between the thousands is the expected mix.
    void SetUp() override {
        Write("build.json", R"({"scenes": ["city", "Loading"]})");
        PlainScene("city");
        PlainScene("Loading");
        StartEngine();
        Load("city");
        Culture::SetCurrent("es-ES");  // as the player does at start
        Application::SetSystemLanguage(SystemLanguage::English);
    }
    // Language, culture and forced advert result are static settings that outlive the fixture, so
    // they are put back here; otherwise a language or result chosen by one test would decide the
    // outcome of the next.
    void TearDown() override {
        Application::ClearLanguageOverride();
        Culture::SetCurrent("");
        Advertisement::SetForcedResult(std::nullopt);
    }

    // Switches the object off before the caller adds components to it, so those components join an
    // object that is already inactive.
    GameObject* Inactive(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
    // Hangs the text under the panel, so it is shown and hidden with it. panelObj must already
    // exist, which is why Build creates the panel before its first label.
    Text* Label(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(panelObj->transform());
        return go->AddComponent<Text>();
    }
    // 4410 samples at 44100 Hz make a clip of 0.1 s. A check that the sound is playing therefore
    // has to come right after the button call, before the test lets more time pass.
    AudioSource* Sound(GameObject* on) {
        AudioSource* source = on->AddComponent<AudioSource>();
        source->clip = AudioClip::Create("beep", 4410, 1, 44100);
        return source;
    }
    // Fills one slot of the registry through a pointer to member, so `dino` must be set first.
    // Reserve and loaded rounds are kept apart because the panel shows and stores their sum for
    // firearms: 10 in reserve and 6 loaded give a stock of 16.
    WeaponBehavior* Weapon(Ref<GameObject> DinosaurCount::*slot, const char* name, int ammo, int loaded) {
        GameObject* go = Inactive(name);
        WeaponBehavior* weapon = go->AddComponent<WeaponBehavior>();
        weapon->ammo = ammo;
        weapon->bulletsLeft = loaded;
        dino->*slot = go;
        return weapon;
    }

    // `withCampaign` off gives a level map: a player and weapons but no campaign director.
    void Build(bool carShop, bool withCampaign = true, int startMoney = 0) {
        // One object carries both the campaign money and the weapons registry, and the panel is
        // later handed this object as its `dinocount`.
        GameObject* director = Inactive("DinoCounter");
        missions = director->AddComponent<Missions>();
        missions->money = startMoney;
        dino = director->AddComponent<DinosaurCount>();
        shotgun = Weapon(&DinosaurCount::Shotgun, "Shotgun", 10, 6);
        Weapon(&DinosaurCount::MP5, "MP5", 100, 30);
        Weapon(&DinosaurCount::AK47, "AK47", 60, 30);
        // The M4 sits in the slot named MP4. Its 49 rounds with none loaded are one short of the
        // 50 at which the label stops being yellow.
        Weapon(&DinosaurCount::MP4, "M4", 49, 0);
        Weapon(&DinosaurCount::Sniper, "Sniper", 5, 5);
        grenade = Weapon(&DinosaurCount::FragGrenade, "FragGrenade", 4, 0);

        GameObject* player = Inactive("FPS Player");
        fps = player->AddComponent<FPSPlayer>();
        // The link from the player is the one thing that differs on a level map. The director
        // object and its registry are built either way, so a test without a campaign still has
        // weapons that a faulty sale would change.
        if (withCampaign) fps->missionobj = director;
        controls = GameObject::Create("Touch controls");
        driveButtons = GameObject::Create("Driving buttons");
        fps->cf2obj = controls;
        fps->canvasdriving = driveButtons;
        fps->carshopbutton = GameObject::Create("Car shop button");

        panelObj = GameObject::Create(carShop ? "Car shop" : "Pause");
        // Closed before the component is added, so the panel's start and enable code waits for
        // Open, when the references below have been filled in.
        panelObj->SetActive(false);
        (carShop ? fps->carshopmenu : fps->pausemenu) = panelObj;
        panel = panelObj->AddComponent<Menugraphicspause>();
        panel->carshop = carShop;
        panel->playerObj = player;
        panel->dinocount = director;
        // Only the object is handed over here. MoneyLabel reads `moneytext`, which the fixture
        // leaves unset, so the panel has to find the Text on this object itself when it opens. The
        // same goes for `fps` and `dino`, reached through `playerObj` and `dinocount`.
        panel->moneytextobj = Label("money")->gameObject();
        panel->shotguntext = Label("shotgun stock");
        panel->mp5text = Label("mp5 stock");
        panel->ak47text = Label("ak47 stock");
        panel->m4text = Label("m4 stock");
        panel->snipertext = Label("sniper stock");
        panel->grenadetext = Label("grenade stock");
        panel->firstaidtext = Label("first aid stock");
        panel->watchvideotext = Label("video");
        panel->moneyobj1000video = Label("video reward");
        panel->cash = Sound(panelObj);
        // A separate source from the cash sound, so a test can tell a refusal from a sale by which
        // of the two is playing.
        panel->error = Sound(GameObject::Create("error sound"));
        // Only some cars get labels, and the ammunition branch leaves out several price labels as
        // well. The other references stay unset, so these tests also require the panel to open
        // with labels missing.
        if (carShop) {
            panel->hummer = Inactive("hummer box");
            panel->buggy = Inactive("buggy box");
            panel->sedan = Inactive("sedan box");
            panel->classic = Inactive("classic box");
            panel->sport = Inactive("sport box");
            panel->suv = Inactive("suv box");
            panel->hummerneed = Label("hummer need");
            // The shortfall label carries a sound of its own, which a refused car plays from the
            // label's object.
            Sound(panel->hummerneed->gameObject());
            panel->classicneed = Label("classic need");
            Sound(panel->classicneed->gameObject());
            panel->hummerresistance = Label("hummer resistance");
            panel->hummerreprice = Label("hummer price");
            panel->hummerbuybutton = Label("hummer buy");
        } else {
            panel->buyobj1000shotgun = Label("buy shotgun");
            panel->buyobj4000m4 = Label("buy m4");
            panel->buyobj1000grenade = Label("buy grenade");
            panel->exittext = Label("exit");
            panel->main = GameObject::Create("main box");
            // The confirmation box starts hidden and the main box shown, the state that Sure and
            // No switch between.
            panel->noback = Inactive("confirm box");
        }
    }
    // What the player's pause key or car-shop button does, and the frame that starts the panel.
    void Open() {
        // The fixture's player is inactive and does not do this itself, so the pause flag and the
        // hidden controls are set by hand. They give Continue something to undo.
        fps->paused = true;
        controls->SetActive(false);
        panelObj->SetActive(true);
        // One frame is enough for the panel to start and write its first money label, but too
        // short for the refresh at 0.1 s.
        engine_->Step(1);
    }
    // 0.3 s lies safely past the freeze at 0.2 s. A failed ASSERT leaves only this helper, not the
    // test that called it, so the checks that follow in the test still run and may fail as well.
    void OpenAndSettle() {
        Open();
        Seconds(0.3f);
        ASSERT_EQ(Time::timeScale(), 0.0f);
    }
    // Valid only after the panel has been opened, since the panel fills in `moneytext` itself.
    std::string MoneyLabel() const { return panel->moneytext->text; }
    bool CashPlayed() const { return panel->cash->isPlaying(); }
    bool ErrorPlayed() const { return panel->error->isPlaying(); }

    Missions* missions = nullptr;
    DinosaurCount* dino = nullptr;
    WeaponBehavior* shotgun = nullptr;
    WeaponBehavior* grenade = nullptr;
    FPSPlayer* fps = nullptr;
    GameObject* controls = nullptr;
    GameObject* driveButtons = nullptr;
    GameObject* panelObj = nullptr;
    Menugraphicspause* panel = nullptr;
};

// ---- opening: the refresh and the freeze ----

TEST_F(PausePanel, OpeningRefreshesAfterATenthAndFreezesAfterTwoTenths) {
    // The checks fall between the panel's two deadlines: about 0.05 s is before both, 0.15 s is
    // after the refresh but before the freeze, and 0.25 s is after both.
    Build(false, true, 12345);
    Open();
    // The first label shows the plain number on one line; the refresh replaces it with the grouped
    // form, 12.345, under a different wording.
    EXPECT_EQ(MoneyLabel(), "<color=orange>money: 12345</color>");
    Seconds(0.05f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Opening alone writes nothing; the stock reaches the store with the refresh.
    EXPECT_FALSE(KeyValueStore::HasKey(StoreKeys::kShotgunAmmo));
    Seconds(0.1f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(MoneyLabel(), "<color=orange>your money:\n12.345</color>");
    // Reserve plus loaded rounds: 10 + 6 for the shotgun, 100 + 30 for the MP5. The grenades have
    // none loaded, so 4 stays 4.
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kShotgunAmmo), 16);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMP5Ammo), 130);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kGrenadeAmmo), 4);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMoney), 12345);
    Seconds(0.1f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

// Closing at 0.05 s leaves a freeze pending for 0.2 s. Waiting a full second proves that it was
// dropped; if it still ran, the game would stop with no panel open to start it again.
TEST_F(PausePanel, ContinuingBeforeTheFreezeNeverFreezesTheGame) {
    Build(false);
    Open();
    Seconds(0.05f);
    panel->Continue();
    Seconds(1.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(panelObj->activeSelf());
    EXPECT_FALSE(fps->paused);
    EXPECT_TRUE(controls->activeSelf());
}

// A driver gets the driving buttons back in place of the touch controls. The controls were hidden
// by Open and must stay hidden, or both sets would be on screen together.
TEST_F(PausePanel, ContinueGivesBackTheDrivingButtonsToADriver) {
    Build(false);
    fps->driving = true;
    driveButtons->SetActive(false);
    OpenAndSettle();
    panel->Continue();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(driveButtons->activeSelf());
    EXPECT_FALSE(controls->activeSelf());
}

// The stock labels at a refresh: firearms turn yellow below 50, grenades and kits at 4 or less.
TEST_F(PausePanel, LowStockShowsInYellow) {
    Build(false);
    // Kits have no weapon object to count, so their stock is read from the store and has to be
    // written before the panel opens. Five is the smallest count that is not yellow.
    KeyValueStore::SetInt(StoreKeys::kFirstAid, 5);
    OpenAndSettle();
    // The values sit on or near the limits. 49 is yellow and 50, checked below, is plain; the AK47
    // has 60 + 30 = 90 and is plain; the sniper rifle has 5 + 5 = 10 and is yellow; 4 grenades are
    // yellow and 5 kits are not.
    EXPECT_EQ(panel->m4text->text, "Ammo: <color=yellow>49</color>");
    EXPECT_EQ(panel->snipertext->text, "Ammo: <color=yellow>10</color>");
    EXPECT_EQ(panel->ak47text->text, "Ammo: 90");
    EXPECT_EQ(panel->shotguntext->text, "Ammo: <color=yellow>16</color>");
    EXPECT_EQ(panel->grenadetext->text, "<color=yellow>4</color>");
    EXPECT_EQ(panel->firstaidtext->text, "5");
    shotgun->ammo = 44;  // 44 + 6 loaded = 50
    grenade->ammo = 5;
    // Changing a weapon's fields does not touch the labels. The panel has to be closed and opened
    // again so that a new refresh reads them.
    panel->Continue();
    OpenAndSettle();
    EXPECT_EQ(panel->shotguntext->text, "Ammo: 50");
    EXPECT_EQ(panel->grenadetext->text, "5");
}

// ---- the ammunition and first-aid shop ----

using Purchase = void (Menugraphicspause::*)();

// One press of a shop button and its expected outcome. The button and its stock label are pointers
// to members, so a single test body can serve the whole shop.
struct PurchaseCase {
    const char* name;
    Purchase buy;
    int money;
    bool sold;
    int moneyAfter;
    std::string_view key;
    int storedAfter;  // the key's value after the purchase (unchanged from the refresh when refused)
    Ref<Text> Menugraphicspause::*stockLabel;
    // Left empty in the refused rows, where the test compares the label with its text before the
    // purchase instead.
    const char* labelAfter;
};

// GoogleTest finds this overload through the namespace of the type, so it has to stay beside the
// struct. Without it a failed case would be printed as raw bytes.
void PrintTo(const PurchaseCase& c, std::ostream* os) {
    *os << c.name;
}

class ShopPurchase : public PausePanel, public ::testing::WithParamInterface<PurchaseCase> {};

// Each purchase is in the store the moment the button is pressed, without waiting for a frame.
TEST_P(ShopPurchase, PaysAndStoresAtOnceOrRefusesWithTheErrorSound) {
    const PurchaseCase& c = GetParam();
    Build(false, true, c.money);
    // One kit in stock makes both outcomes visible: a sale gives 2, a refusal leaves 1.
    KeyValueStore::SetInt(StoreKeys::kFirstAid, 1);
    OpenAndSettle();
    // Taken after the refresh has filled the label, so a refusal is compared with real text and
    // not with an empty one.
    const std::string stockBefore = (panel->*c.stockLabel)->text;
    Menugraphicspause& shop = *panel;
    (shop.*c.buy)();
    // The director's money and the stored money are checked separately, because a sale that
    // changed only one of them would be undone or lost when the other is read.
    EXPECT_EQ(missions->money, c.moneyAfter);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMoney), c.moneyAfter);
    EXPECT_EQ(KeyValueStore::GetInt(c.key), c.storedAfter);
    // Exactly one of the two sounds may play: the cash sound for a sale, the error sound for a
    // refusal.
    EXPECT_EQ(CashPlayed(), c.sold);
    EXPECT_EQ(ErrorPlayed(), !c.sold);
    EXPECT_EQ((panel->*c.stockLabel)->text, c.sold ? std::string(c.labelAfter) : stockBefore);
    if (c.sold) {
        EXPECT_EQ(MoneyLabel(),
                  "<color=orange>your money:\n" + Culture::Format(c.moneyAfter, "n0") + "</color>");
    }
    // Buying leaves the shop open and the game frozen; only leaving the panel starts time again.
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

using M = Menugraphicspause;
// A firearm purchase adds 50 rounds, a grenade or kit purchase adds one. The shotgun rows fix the
// price limit: exactly 1000 is enough and leaves 0, while 999 is refused. The numbers in the
// method names do not follow the prices: buy4sniper costs 5000 and buy5m4 costs 4000. The AK47 row
// adds up as 60 + 30 + 50 = 140.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopPurchase,
    ::testing::Values(
        // 10 in reserve and 6 loaded, plus 50
        PurchaseCase{"ShotgunWithMore", &M::buy1shotgun, 1500, true, 500, StoreKeys::kShotgunAmmo, 66,
                     &M::shotguntext, "Ammo: 66"},
        PurchaseCase{"ShotgunWithExactly", &M::buy1shotgun, 1000, true, 0, StoreKeys::kShotgunAmmo, 66,
                     &M::shotguntext, "Ammo: 66"},
        PurchaseCase{"ShotgunWithTooLittle", &M::buy1shotgun, 999, false, 999, StoreKeys::kShotgunAmmo, 16,
                     &M::shotguntext, ""},
        PurchaseCase{"MP5", &M::buy2mp5, 2000, true, 0, StoreKeys::kMP5Ammo, 180, &M::mp5text, "Ammo: 180"},
        PurchaseCase{"AK47", &M::buy3ak47, 3000, true, 0, StoreKeys::kAK47Ammo, 140, &M::ak47text,
                     "Ammo: 140"},
        PurchaseCase{"M4CostsFourThousand", &M::buy5m4, 4000, true, 0, StoreKeys::kM4Ammo, 99, &M::m4text,
                     "Ammo: 99"},
        PurchaseCase{"SniperCostsFiveThousand", &M::buy4sniper, 4999, false, 4999, StoreKeys::kSniperAmmo, 10,
                     &M::snipertext, ""},
        PurchaseCase{"Sniper", &M::buy4sniper, 5000, true, 0, StoreKeys::kSniperAmmo, 60, &M::snipertext,
                     "Ammo: 60"},
        PurchaseCase{"OneGrenade", &M::buy6grenade, 1000, true, 0, StoreKeys::kGrenadeAmmo, 5,
                     &M::grenadetext, "5"},
        PurchaseCase{"GrenadeWithTooLittle", &M::buy6grenade, 0, false, 0, StoreKeys::kGrenadeAmmo, 4,
                     &M::grenadetext, ""},
        PurchaseCase{"FirstAidKit", &M::buy7firstaid, 2500, true, 500, StoreKeys::kFirstAid, 2,
                     &M::firstaidtext, "<color=yellow>2</color>"},
        PurchaseCase{"FirstAidWithTooLittle", &M::buy7firstaid, 1999, false, 1999, StoreKeys::kFirstAid, 1,
                     &M::firstaidtext, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// 2500 pays for two purchases at 1000 and leaves 500, so the third is refused. The bought rounds
// go to the reserve, 10 + 50 + 50 = 110, while the store holds the total with the 6 loaded ones,
// 116.
TEST_F(PausePanel, PurchasesAddUpAndStopWhenTheMoneyRunsOut) {
    Build(false, true, 2500);
    OpenAndSettle();
    panel->buy1shotgun();
    panel->buy1shotgun();
    panel->buy1shotgun();
    EXPECT_EQ(missions->money, 500);
    EXPECT_EQ(shotgun->ammo, 110);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kShotgunAmmo), 116);
    EXPECT_TRUE(ErrorPlayed());
}

// Grenades and kits are also on the heads-up display, which is refreshed with the sale.
TEST_F(PausePanel, AGrenadeOrKitBoughtRefreshesTheHeadsUpCounts) {
    // 3000 is just enough for one grenade at 1000 and one kit at 2000.
    Build(false, true, 3000);
    GameObject* hud = Inactive("HUD");
    HealthText* health = hud->AddComponent<HealthText>();
    // The display needs the same registry as the panel, since it takes its grenade count from
    // there.
    health->dino = dino;
    health->TextComponentgrenade = Label("hud grenades");
    health->Textaid = Label("hud kits");
    // The panel reaches the display through the player, so this link must be in place before the
    // sale.
    fps->HealthText = health;
    OpenAndSettle();
    panel->buy6grenade();
    EXPECT_EQ(health->TextComponentgrenade->text, "5");
    panel->buy7firstaid();
    // No kit count was stored beforehand, so the first kit makes 1, which is yellow like other
    // counts up to 4.
    EXPECT_EQ(health->Textaid->text, "<color=yellow>1</color>");
}

// A level map has no campaign: its pause panel sells nothing and leaves the stored keys alone, so the
// level modes' ammunition bonus under the same names is not overwritten by the weapons in hand.
TEST_F(PausePanel, WithoutACampaignNothingIsSoldOrStored) {
    Build(false, false);
    // 30 differs from the 16 rounds of the shotgun in hand, so a refresh that wrote the stock
    // would show. The stored 9000 would cover the price, so the refusal cannot be put down to an
    // empty stored balance.
    KeyValueStore::SetInt(StoreKeys::kShotgunAmmo, 30);
    KeyValueStore::SetInt(StoreKeys::kMoney, 9000);
    OpenAndSettle();
    // Checked before the purchase to catch a write by the refresh, and again after it to catch one
    // by the sale.
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kShotgunAmmo), 30);
    EXPECT_FALSE(KeyValueStore::HasKey(StoreKeys::kMP5Ammo));
    panel->buy1shotgun();
    EXPECT_TRUE(ErrorPlayed());
    EXPECT_EQ(shotgun->ammo, 10);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kShotgunAmmo), 30);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMoney), 9000);
}

// A registry without the weapon refuses the sale instead of taking the money for nothing.
TEST_F(PausePanel, AMissingWeaponIsNotSold) {
    Build(false, true, 5000);
    // Cleared after Build and before opening, so the panel meets the gap both in its refresh and
    // in the sale. 5000 would pay for the shotgun rounds, so the missing weapon is the only reason
    // to refuse.
    dino->Shotgun = nullptr;
    OpenAndSettle();
    // Starts after the opening, so the single expected warning is the one from the purchase.
    LogCapture capture;
    panel->buy1shotgun();
    EXPECT_EQ(missions->money, 5000);
    EXPECT_TRUE(ErrorPlayed());
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
}

// ---- the shop video ----

struct VideoCase {
    // One way an advert can end and the money expected after starting with 100.
    const char* name;
    ShowResult result;
    int moneyAfter;
};

void PrintTo(const VideoCase& c, std::ostream* os) {
    *os << c.name;
}

class ShopVideo : public PausePanel, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ShopVideo, OnlyAFinishedVideoPays) {
    // Starts before the panel is built, so an error logged during the opening would also upset the
    // count. Only the failed result may log one.
    LogCapture capture;
    Build(false, true, 100);
    OpenAndSettle();
    // With the result forced, the test need not sit through a countdown; two frames are enough for
    // the result to arrive.
    Advertisement::SetForcedResult(GetParam().result);
    panel->watchvideo();
    engine_->Step(2);
    EXPECT_EQ(missions->money, GetParam().moneyAfter);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMoney), GetParam().moneyAfter);
    EXPECT_EQ(capture.Count(LogSeverity::Error), GetParam().result == ShowResult::Failed ? 1u : 0u);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

// A finished video adds 1000 to the starting 100; the other two results leave the 100 alone.
INSTANTIATE_TEST_SUITE_P(Results, ShopVideo,
                         ::testing::Values(VideoCase{"Finished", ShowResult::Finished, 1100},
                                           VideoCase{"Skipped", ShowResult::Skipped, 100},
                                           VideoCase{"Failed", ShowResult::Failed, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// Through the engine's stand-in as a person meets it: a video watched to the end pays, one closed
// early does not, and the frozen game does not stop the countdown.
TEST_F(PausePanel, TheStandInPaysForAVideoWatchedToTheEndOnly) {
    Build(false, true, 0);
    OpenAndSettle();
    // Shortened to one second so that the second run can be watched to its end with a wait of 1.2
    // s.
    Advertisement::SetDuration(1.0f);
    panel->watchvideo();
    // The advert gets one frame on screen before the position of its close button is read.
    engine_->Step(1);
    const Rect close = UIModule::instance()->adverts().SkipButtonRect();
    // The rectangle and the click count y from opposite edges of a screen 720 high, so the value
    // is mirrored: a centre at 700 is clicked at 20.
    uitest::Click(*engine_, Vector2(close.center().x, 720 - close.center().y));
    engine_->Step(2);
    EXPECT_EQ(missions->money, 0);
    panel->watchvideo();
    // The time scale is 0 here, so the countdown can only finish if it follows real time rather
    // than game time.
    Seconds(1.2f);
    EXPECT_EQ(missions->money, 1000);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMoney), 1000);
    EXPECT_EQ(MoneyLabel(), "<color=orange>your money:\n1.000</color>");
}

TEST_F(PausePanel, NoVideoReadyDoesNothing) {
    Build(false, true, 0);
    OpenAndSettle();
    // Made unavailable after the panel has opened, so readiness has to be looked up when the
    // button is pressed.
    Advertisement::SetReady("rewardedVideo", false);
    panel->watchvideo();
    EXPECT_FALSE(Advertisement::isShowing());
    // Long enough to show that no advert starts late and pays after all.
    Seconds(10.0f);
    EXPECT_EQ(missions->money, 0);
}

// ---- leaving ----

TEST_F(PausePanel, ExitAsksFirstThenGoesToTheLoadingSceneWithTheModesCleared) {
    Build(false);
    // The modes are switched on first, so that the zeros expected later come from Yes and not from
    // keys that were missing.
    for (std::string_view mode : {StoreKeys::kFreeMode, StoreKeys::kNonStopMode, StoreKeys::kSurvivalMode})
        KeyValueStore::SetInt(mode, 1);
    OpenAndSettle();
    panel->Sure();
    EXPECT_TRUE(panel->noback->activeSelf());
    EXPECT_FALSE(panel->main->activeSelf());
    panel->No();
    EXPECT_FALSE(panel->noback->activeSelf());
    EXPECT_TRUE(panel->main->activeSelf());
    panel->Sure();
    // Time has to run again before the scene changes: the scale is global, and a frozen one would
    // carry over into the loading scene. The keys are checked before the next frame because Yes
    // writes them itself.
    panel->Yes();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kExitMenu), 1);
    for (std::string_view mode : {StoreKeys::kFreeMode, StoreKeys::kNonStopMode, StoreKeys::kSurvivalMode})
        EXPECT_EQ(KeyValueStore::GetInt(mode), 0);
    // The scene change takes effect with the next frame, so the active scene is read only after
    // it.
    engine_->Step(1);
    EXPECT_EQ(Active(), "Loading");
}

TEST_F(PausePanel, RestartReloadsTheSceneItIsIn) {
    Build(false);
    OpenAndSettle();
    panel->Reset();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    engine_->Step(1);
    EXPECT_EQ(Active(), "city");
    // The active scene was "city" before as well, so its name alone proves nothing. That the panel
    // built by the test has gone shows the scene was really loaded anew.
    EXPECT_EQ(GameObject::Find("Pause"), nullptr);
    EXPECT_NE(GameObject::Find("in city"), nullptr);
}

// High is pressed before Medium, so each expected level differs from the one before it and a
// button that did nothing would be noticed.
TEST_F(PausePanel, QualityButtonsSetTheLevel) {
    Build(false);
    OpenAndSettle();
    panel->Low();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    panel->High();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    panel->Medium();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

// ---- the car shop ----

TEST_F(PausePanel, TheCarShopOffersTheFirstCarLookedAt) {
    Build(true);
    // Two cars are flagged and a third box is left showing. The sedan must win over the sport car,
    // and the hummer box, which has no flag, must be switched off.
    fps->sedancarbool = true;
    fps->sportcarbool = true;
    panel->hummer->SetActive(true);
    OpenAndSettle();
    EXPECT_TRUE(panel->sedan->activeSelf());
    for (GameObject* other : {panel->hummer.get(), panel->buggy.get(), panel->classic.get(),
                              panel->sport.get(), panel->suv.get()})
        EXPECT_FALSE(other->activeSelf()) << other->name();
    // The hummer's labels are filled in although the sedan is on offer, so labels do not depend on
    // which box is shown.
    EXPECT_EQ(panel->hummerresistance->text, "resistance\n+1000");
    EXPECT_EQ(panel->hummerreprice->text, "price\n150.000");
    EXPECT_EQ(panel->hummerbuybutton->text, "buy\ncar");
}

// 5000 is exactly the price of this car, so the money ends at 0. No close button is pressed: the
// sale itself hides the panel, the car's box and the shop button, and gives back the time scale
// and the controls.
TEST_F(PausePanel, ACarBoughtIsOwnedStoredAndTheShopCloses) {
    Build(true, true, 5000);
    fps->classiccarbool = true;
    OpenAndSettle();
    panel->buyclassic();
    EXPECT_EQ(missions->money, 0);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMoney), 0);
    // Ownership is kept twice, in the player's field for this session and in the store for later
    // ones.
    EXPECT_EQ(fps->classiccar, 1);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kClassicCar), 1);
    EXPECT_FALSE(fps->carshopbutton->activeSelf());
    EXPECT_FALSE(panelObj->activeSelf());
    EXPECT_FALSE(panel->classic->activeSelf());
    EXPECT_FALSE(fps->paused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(controls->activeSelf());
}

// The shortfall is the price less the money, 150000 - 4500 = 145500. A refusal leaves money,
// ownership and the store as they were and keeps the panel open, unlike a sale.
TEST_F(PausePanel, ACarTooDearShowsTheShortfallAndPlaysItsSound) {
    Culture::SetCurrent("");  // before the player has set its culture: the amount still reads with a point
    Build(true, true, 4500);
    fps->hummercarbool = true;
    OpenAndSettle();
    EXPECT_EQ(panel->hummerneed->text, "");
    panel->buyhummer();
    EXPECT_EQ(panel->hummerneed->text, "need\n145.500");
    EXPECT_TRUE(panel->hummerneed->GetComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(missions->money, 4500);
    EXPECT_EQ(fps->hummercar, 0);
    EXPECT_FALSE(KeyValueStore::HasKey(StoreKeys::kHummerCar));
    EXPECT_TRUE(panelObj->activeSelf());
    // The next opening starts with the shortfall cleared.
    panel->ContinueCarshop();
    // Open runs a single frame, so the old shortfall has to go as the panel opens and not with the
    // refresh at 0.1 s.
    Open();
    EXPECT_EQ(panel->hummerneed->text, "");
}

// ---- texts in the eight languages ----

struct LanguageCase {
    // The exact texts expected in one language, each with its line breaks and amounts.
    const char* name;
    SystemLanguage language;
    const char* buyShotgun;
    const char* video;
    const char* videoReward;
    // Only the beginning of the label; the test adds the amount and the closing tag.
    const char* yourMoney;
    const char* exit;
    const char* carPrice;
    const char* buyCar;
    // The shortfall for the hummer with 4500 in hand, so this text fits only the amount used in
    // the second half of the test.
    const char* need;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class PanelLanguage : public PausePanel, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(PanelLanguage, EveryLabelIsInTheSystemLanguage) {
    const LanguageCase& c = GetParam();
    // Set before the panel is built and opened, since the texts are chosen when it opens.
    Application::SetSystemLanguage(c.language);
    Build(false, true, 2000);
    OpenAndSettle();
    EXPECT_EQ(panel->buyobj1000shotgun->text, c.buyShotgun);
    // Cuts the five characters of "1.000" off the end, so "buy\n1.000" leaves "buy\n" and the M4
    // label must read "buy\n4.000". The lengths are in bytes, which also works for the Russian and
    // Chinese rows because the amount itself is plain ASCII.
    const std::string word(c.buyShotgun,
                           std::string_view(c.buyShotgun).size() - std::string_view("1.000").size());
    EXPECT_EQ(panel->buyobj4000m4->text, word + "4.000");
    EXPECT_EQ(panel->watchvideotext->text, c.video);
    EXPECT_EQ(panel->moneyobj1000video->text, c.videoReward);
    EXPECT_EQ(MoneyLabel(), std::string(c.yourMoney) + "2.000</color>");
    EXPECT_EQ(panel->exittext->text, c.exit);
    EXPECT_EQ(panel->shotguntext->text, "Ammo: <color=yellow>16</color>");  // English everywhere
    panel->Continue();

    // A second Build makes new objects and points the fixture's members at them, while those of
    // the first panel stay in the scene. The first panel is closed before this so that time runs
    // again and the second one can reach its own freeze.
    Build(true, true, 4500);
    fps->hummercarbool = true;
    OpenAndSettle();
    EXPECT_EQ(panel->hummerreprice->text, c.carPrice);
    EXPECT_EQ(panel->hummerbuybutton->text, c.buyCar);
    panel->buyhummer();
    EXPECT_EQ(panel->hummerneed->text, c.need);
}

// The last row uses a language the panel has no texts for and expects English. Texts are compared
// exactly, so capitals and line breaks count: the Chinese car button, for one, is a single line
// where the others have two.
INSTANTIATE_TEST_SUITE_P(
    Languages, PanelLanguage,
    ::testing::Values(LanguageCase{"English", SystemLanguage::English, "buy\n1.000", "watch video",
                                   "1.000\nmoney", "<color=orange>your money:\n", "exit", "price\n150.000",
                                   "buy\ncar", "need\n145.500"},
                      LanguageCase{"French", SystemLanguage::French, "acheter\n1.000", "regarder la vidéo",
                                   "1.000\nargent", "<color=orange>ton argent:\n", "sortie", "prix\n150.000",
                                   "acheter\nune voiture", "manque\n145.500"},
                      LanguageCase{"Italian", SystemLanguage::Italian, "acquistare\n1.000", "Guarda un video",
                                   "1.000\ni soldi", "<color=orange>i tuoi soldi:\n", "Uscita",
                                   "prezzo\n150.000", "comprare\nmacchina", "manca\n145.500"},
                      LanguageCase{"German", SystemLanguage::German, "Kaufen\n1.000", "Schau Video",
                                   "1.000\nGeld", "<color=orange>dein Geld:\n", "Ausfahrt", "Preis\n150.000",
                                   "kaufe\nAuto", "fehlt\n145.500"},
                      LanguageCase{"Spanish", SystemLanguage::Spanish, "comprar\n1.000", "ver video",
                                   "1.000\ndinero", "<color=orange>tu dinero:\n", "salir", "precio\n150.000",
                                   "comprar\nauto", "faltan\n145.500"},
                      LanguageCase{"Portuguese", SystemLanguage::Portuguese, "Comprar\n1.000",
                                   "Assista vídeo", "1.000\ndinheiro", "<color=orange>o teu dinheiro:\n",
                                   "Saída", "preço\n150.000", "comprar\ncarro", "falta\n145.500"},
                      LanguageCase{"Russian", SystemLanguage::Russian, "купить\n1.000", "смотреть видео",
                                   "1.000\nДеньги", "<color=orange>твои деньги:\n", "выход", "цена\n150.000",
                                   "купить\nавтомобиль", "не хватает\n145.500"},
                      LanguageCase{"SimplifiedChinese", SystemLanguage::ChineseSimplified, "购买\n1.000",
                                   "看视频", "1.000\n钱", "<color=orange>你的钱:\n", "出口", "价钱\n150.000",
                                   "买车", "缺乏\n145.500"},
                      LanguageCase{"JapaneseShowsEnglish", SystemLanguage::Japanese, "buy\n1.000",
                                   "watch video", "1.000\nmoney", "<color=orange>your money:\n", "exit",
                                   "price\n150.000", "buy\ncar", "need\n145.500"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PausePanel, TheFirstMoneyLabelIsInTheSystemLanguageToo) {
    Application::SetSystemLanguage(SystemLanguage::German);
    Build(false, true, 1500);
    // Not settled on purpose: the label of the first frame has its own wording and an ungrouped
    // number, "Geld: 1500", which the refresh would replace with "dein Geld:" and 1.500.
    Open();
    EXPECT_EQ(MoneyLabel(), "<color=orange>Geld: 1500</color>");
}

}  // namespace
