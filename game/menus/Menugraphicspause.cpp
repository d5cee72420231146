/*
 * Runs the in-game pause panel and, when carshop is set, the car shop panel. Enabling it starts a
 * short timed refresh that copies the balance from the Missions object, writes weapon stock to the
 * key-value store, redraws the labels from that store and finally stops game time. Purchases and
 * the video reward change missions->money and store the new balance at once; the member money is a
 * copy kept for display. The two continue handlers set time running again and close their panel.
 * Stock must be saved before it is shown, and the player must be found before the balance can be
 * read.
 */
#include "game/menus/Menugraphicspause.h"

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/Culture.h"
#include "engine/services/Debug.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Advertisement.h"
#include "engine/ui/Text.h"
#include "game/StoreKeys.h"
#include "game/campaign/Missions.h"
#include "game/menus/DinosaurCount.h"
#include "game/menus/MenuLinks.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/HealthText.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(Menugraphicspause, Behaviour) {
    FIELDS(noback, main, playerObj, fps, money, moneytextobj, moneytext, dinocount, dino, shotguntext,
           mp5text, m4text, ak47text, snipertext, grenadetext, firstaidtext, carshop, hummer, buggy, sedan,
           classic, sport, suv, hummerneed, buggyneed, sedanneed, classicneed, sportneed, suvneed, cash,
           error, buyobj1000shotgun, buyobj2000mp5, buyobj3000ak47, buyobj5000sniper, buyobj4000m4,
           buyobj1000grenade, buyobj2000first, moneyobj1000video, hummerresistance, buggyresistance,
           sedanresistance, classicresistance, suvresistance, sportresistance, hummerreprice, buggyprice,
           sedanprice, classicprice, suvprice, sportprice, hummerbuybutton, buggybuybutton, sedanbuybutton,
           classicbuybutton, suvbuybutton, sportbuybutton, watchvideotext, exittext);
    METHODS(Continue, ContinueCarshop, updatebuy, buy1shotgun, buy2mp5, buy3ak47, buy4sniper, buy5m4,
            buy6grenade, buy7firstaid, buyhummer, buybuggy, buysedan, buyclassic, buysport, buysuv,
            watchvideo, ShowRewardedAd, Low, Medium, High, Sure, No, Yes, Reset, Menu1, Privacy, Rate, More);
}

namespace {

constexpr float kSettleStep = 0.1f;   // the panel refreshes after one step and freezes after the next
// The limit itself counts as enough: 49 rounds show in yellow, 50 in the normal colour.
constexpr int kFirearmLowStock = 50;  // below this a firearm's stock shows in yellow
// Inclusive, unlike the firearm limit: 4 grenades show in yellow, 5 do not.
constexpr int kItemLowStock = 4;      // at or below this grenades and kits show in yellow
constexpr int kAmmoPerPurchase = 50;
constexpr int kVideoReward = 1000;
constexpr const char* kShopPlacement = "rewardedVideo";
constexpr const char* kLoadingScene = "Loading";
constexpr const char* kMenuSelectScene = "Menuselect";
constexpr const char* kMainCamera = "Main Camera";
// Chosen for its number format, not its language: with "n0" it turns 150000 into "150.000".
constexpr const char* kAmountCulture = "es-ES";

// Every player-facing text of both panels in one language.
struct PanelTexts {
    SystemLanguage language;
    const char* startMoney;  // the label until the first refresh, then the amount and "</color>"
    const char* buy;         // a buy button: the word, a line break and the price
    const char* watchVideo;
    const char* videoMoney;  // the video's reward: "1.000", a line break and the word
    const char* yourMoney;   // then the amount "n0" and "</color>"
    const char* need;        // then the shortfall "n0"
    const char* exit;
    const char* resistance;  // a car's resistance: the word, a line break and the bonus
    const char* price;       // a car's price: the word, a line break and the price
    const char* buyCar;
};

// English has to stay in the first row, because Texts() falls back to index 0. The other rows may
// stand in any order, since they are found by their language field.
constexpr PanelTexts kTexts[] = {
    {SystemLanguage::English, "<color=orange>money: ", "buy", "watch video", "money",
     "<color=orange>your money:\n", "need\n", "exit", "resistance", "price", "buy\ncar"},
    {SystemLanguage::French, "<color=orange>argent: ", "acheter", "regarder la vidéo", "argent",
     "<color=orange>ton argent:\n", "manque\n", "sortie", "force", "prix", "acheter\nune voiture"},
    {SystemLanguage::Italian, "<color=orange>i soldi: ", "acquistare", "Guarda un video", "i soldi",
     "<color=orange>i tuoi soldi:\n", "manca\n", "Uscita", "forza", "prezzo", "comprare\nmacchina"},
    {SystemLanguage::German, "<color=orange>Geld: ", "Kaufen", "Schau Video", "Geld",
     "<color=orange>dein Geld:\n", "fehlt\n", "Ausfahrt", "Stärke", "Preis", "kaufe\nAuto"},
    {SystemLanguage::Spanish, "<color=orange>dinero: ", "comprar", "ver video", "dinero",
     "<color=orange>tu dinero:\n", "faltan\n", "salir", "resistencia", "precio", "comprar\nauto"},
    {SystemLanguage::Portuguese, "<color=orange>dinheiro: ", "Comprar", "Assista vídeo", "dinheiro",
     "<color=orange>o teu dinheiro:\n", "falta\n", "Saída", "força", "preço", "comprar\ncarro"},
    {SystemLanguage::Russian, "<color=orange>Деньги: ", "купить", "смотреть видео", "Деньги",
     "<color=orange>твои деньги:\n", "не хватает\n", "выход", "сила", "цена", "купить\nавтомобиль"},
    {SystemLanguage::ChineseSimplified, "<color=orange>钱: ", "购买", "看视频", "钱",
     "<color=orange>你的钱:\n", "缺乏\n", "出口", "强度", "价钱", "买车"},
};

// English for every language without its own texts.
const PanelTexts& Texts() {
    const SystemLanguage language = Application::systemLanguage();
    for (const PanelTexts& texts : kTexts)
        if (texts.language == language) return texts;
    return kTexts[0];
}

// Amounts group thousands with a point in every language, whichever culture is current when the
// panel opens (the player sets the same one at its start, which may come later).
std::string Amount(int value) {
    // The culture is global state, so the current one is copied before the switch and put back
    // after formatting. Without that, other code that formats numbers would inherit the point
    // grouping.
    const std::string current = Culture::current();
    Culture::SetCurrent(kAmountCulture);
    std::string text = Culture::Format(value, "n0");
    Culture::SetCurrent(current);
    return text;
}

void SetLabel(Text* label, const std::string& text) {
    // An unset label is skipped silently. The two panels use different labels, so one class can
    // serve both with the other panel's fields left empty.
    if (label) label->text = text;
}

void Show(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void Play(AudioSource* source) {
    if (source) source->Play();
}

// Turns a table row's member pointer into the live weapon component. The result is null when the
// DinosaurCount is missing, its slot is empty or the object has no WeaponBehavior, so callers must
// check it.
WeaponBehavior* WeaponOn(DinosaurCount* dino, Ref<GameObject> DinosaurCount::*weapon) {
    if (!dino) return nullptr;
    GameObject* go = (dino->*weapon).get();
    return go ? go->GetComponent<WeaponBehavior>() : nullptr;
}

std::string FirearmStock(int value) {
    // The "Ammo: " prefix stays outside the colour tag, so 49 gives a normal prefix followed by a
    // yellow number.
    if (value < kFirearmLowStock) return "Ammo: <color=yellow>" + std::to_string(value) + "</color>";
    return "Ammo: " + std::to_string(value);
}

std::string ItemStock(int value) {
    if (value <= kItemLowStock) return "<color=yellow>" + std::to_string(value) + "</color>";
    return std::to_string(value);
}

}  // namespace

// One good of the pause panel's shop. Firearm stock is reserve plus loaded rounds; a grenade's
// is its reserve alone; first-aid kits live only in the store (no weapon).
struct Menugraphicspause::ShopItem {
    int price;
    Ref<GameObject> DinosaurCount::*weapon;  // null: first-aid kits
    // Units added by one purchase: 50 rounds for the firearms, 1 for a grenade or a kit.
    int amount;
    std::string_view key;
    // Decides whether loaded rounds count as stock, and also which label format is used and
    // whether HealthText is updated after a purchase.
    bool firearm;
    Ref<Text> Menugraphicspause::*stockLabel;
    Ref<Text> Menugraphicspause::*buyLabel;
};

// One car of the shop. Member pointers tie its price and bonus to the player's flags and to this
// panel's widgets, so the same loops and the same purchase code handle all cars.
struct Menugraphicspause::CarOffer {
    int price;
    // Appears in the resistance label; nothing in this panel applies it to a car.
    int bonus;
    // Set to 1 on purchase, alongside the same value under key in the store.
    int FPSPlayer::*owned;
    // Read by ShowOffer to pick the box to open; this panel never clears it.
    bool FPSPlayer::*looked;
    std::string_view key;
    Ref<GameObject> Menugraphicspause::*box;
    Ref<Text> Menugraphicspause::*need;
    Ref<Text> Menugraphicspause::*resistance;
    Ref<Text> Menugraphicspause::*priceLabel;
    Ref<Text> Menugraphicspause::*buyButton;
};

namespace {

using M = Menugraphicspause;
using D = DinosaurCount;

// Price, weapon (none: first-aid kits), amount, key, firearm, stock label, buy label.
const M::ShopItem kShop[] = {
    {1000, &D::Shotgun, kAmmoPerPurchase, StoreKeys::kShotgunAmmo, true, &M::shotguntext,
     &M::buyobj1000shotgun},
    {2000, &D::MP5, kAmmoPerPurchase, StoreKeys::kMP5Ammo, true, &M::mp5text, &M::buyobj2000mp5},
    {3000, &D::AK47, kAmmoPerPurchase, StoreKeys::kAK47Ammo, true, &M::ak47text, &M::buyobj3000ak47},
    {4000, &D::MP4, kAmmoPerPurchase, StoreKeys::kM4Ammo, true, &M::m4text, &M::buyobj4000m4},
    {5000, &D::Sniper, kAmmoPerPurchase, StoreKeys::kSniperAmmo, true, &M::snipertext, &M::buyobj5000sniper},
    {1000, &D::FragGrenade, 1, StoreKeys::kGrenadeAmmo, false, &M::grenadetext, &M::buyobj1000grenade},
    {2000, nullptr, 1, StoreKeys::kFirstAid, false, &M::firstaidtext, &M::buyobj2000first},
};
// Indexes kShop, so both must keep the same order. Moving a row without its enumerator would make
// a button sell another good at another price, with no compile error.
enum ShopIndex { kShotgun, kMP5, kAK47, kM4, kSniper, kGrenade, kFirstAid };

// What the store keeps of a weapon: a firearm's reserve and loaded rounds, a grenade's reserve.
int Stock(const M::ShopItem& item, const WeaponBehavior& weapon) {
    // Example: a firearm with 120 rounds in reserve and 30 loaded counts as 150, while a grenade
    // weapon with 3 in reserve counts as 3 whatever bulletsLeft holds.
    return item.firearm ? weapon.ammo + weapon.bulletsLeft : weapon.ammo;
}

using P = FPSPlayer;
// In the order the offer is chosen when several flags are set.
const M::CarOffer kCars[] = {
    {150000, 1000, &P::hummercar, &P::hummercarbool, StoreKeys::kHummerCar, &M::hummer, &M::hummerneed,
     &M::hummerresistance, &M::hummerreprice, &M::hummerbuybutton},
    {50000, 300, &P::buggycar, &P::buggycarbool, StoreKeys::kBuggyCar, &M::buggy, &M::buggyneed,
     &M::buggyresistance, &M::buggyprice, &M::buggybuybutton},
    {75000, 400, &P::sedancar, &P::sedancarbool, StoreKeys::kSedanCar, &M::sedan, &M::sedanneed,
     &M::sedanresistance, &M::sedanprice, &M::sedanbuybutton},
    {5000, 50, &P::classiccar, &P::classiccarbool, StoreKeys::kClassicCar, &M::classic, &M::classicneed,
     &M::classicresistance, &M::classicprice, &M::classicbuybutton},
    {100000, 500, &P::sportcar, &P::sportcarbool, StoreKeys::kSportCar, &M::sport, &M::sportneed,
     &M::sportresistance, &M::sportprice, &M::sportbuybutton},
    {30000, 250, &P::suvcar, &P::suvcarbool, StoreKeys::kSuvCar, &M::suv, &M::suvneed, &M::suvresistance,
     &M::suvprice, &M::suvbuybutton},
};
// Must match the row order of kCars. Reordering the rows also changes which car wins when several
// looked flags are set.
enum CarIndex { kHummer, kBuggy, kSedan, kClassic, kSport, kSuv };

}  // namespace

// Start-up, once after the first enabling.
void Menugraphicspause::Start() {
    // A player object that is already set is kept; otherwise it is taken from the CameraControl on
    // the main camera.
    if (!playerObj) {
        GameObject* cam = GameObject::Find(kMainCamera);
        CameraControl* control = cam ? cam->GetComponent<CameraControl>() : nullptr;
        if (control) playerObj = control->playerObj;
    }
    if (playerObj) fps = playerObj->GetComponent<FPSPlayer>();
    if (!fps)
        Debug::LogWarning("Menugraphicspause: no player found; continuing and car purchases do nothing");
    if (moneytextobj) moneytext = moneytextobj->GetComponent<Text>();
    if (dinocount) dino = dinocount->GetComponent<DinosaurCount>();
    // Has to follow the lookup of fps, because the Missions object is reached through the player.
    // Without a player, money keeps the value it had.
    TakeMoney();
    const PanelTexts& texts = Texts();
    // Provisional text with an ungrouped number, such as 12500. The refresh replaces it with the
    // grouped form, 12.500.
    SetLabel(moneytext.get(), std::string(texts.startMoney) + std::to_string(money) + "</color>");
    // The shotgun's buy label stands for the whole set: if it is unset, none of the buy labels are
    // written.
    if (buyobj1000shotgun)
        for (const ShopItem& item : kShop)
            SetLabel((this->*item.buyLabel).get(), std::string(texts.buy) + "\n" + Amount(item.price));
    SetLabel(watchvideotext.get(), texts.watchVideo);
    SetLabel(moneyobj1000video.get(), Amount(kVideoReward) + "\n" + texts.videoMoney);
    SetLabel(exittext.get(), texts.exit);
}

void Menugraphicspause::OnEnable() {
    // Needs only the tables and the language, so it can run before Start has found the player. The
    // work that needs the player waits inside Refresh.
    if (carshop) SetCarLabels();
    StartRoutine("Refresh", Refresh());
}

void Menugraphicspause::SetCarLabels() {
    const PanelTexts& texts = Texts();
    for (const CarOffer& car : kCars) {
        // Clears a shortfall message left by a failed purchase during an earlier visit.
        SetLabel((this->*car.need).get(), "");
        SetLabel((this->*car.resistance).get(),
                 std::string(texts.resistance) + "\n+" + std::to_string(car.bonus));
        // For the first car in English this gives "price", a line break and "150.000"; the
        // resistance label above it ends in "+1000".
        SetLabel((this->*car.priceLabel).get(), std::string(texts.price) + "\n" + Amount(car.price));
        SetLabel((this->*car.buyButton).get(), texts.buyCar);
    }
}

// Runs on game time while the game still moves, and freezes it as its last step. It belongs to the
// panel: closing the panel before then ends it, so a quick continue never freezes the game later.
Routine Menugraphicspause::Refresh() {
    co_await WaitForSeconds(kSettleStep);
    // The order matters from here on: the balance is fetched before it is printed, and SaveStock
    // writes the counts that ShowStock then reads back from the store.
    TakeMoney();
    ShowYourMoney();
    SaveStock();
    ShowStock();
    if (carshop) ShowOffer();
    co_await WaitForSeconds(kSettleStep);
    // Comes after both waits because they count game time and would not elapse at a scale of zero.
    // BackToPlay sets the scale back to 1.
    Time::SetTimeScale(0.0f);
}

// Looks the component up on each call instead of caching it. The result is null without a player,
// a mission object or a Missions component; the callers test for that before using it.
Missions* Menugraphicspause::campaign() const {
    GameObject* director = fps ? fps->missionobj.get() : nullptr;
    return director ? director->GetComponent<Missions>() : nullptr;
}

void Menugraphicspause::TakeMoney() {
    if (Missions* missions = campaign()) money = missions->money;
}

void Menugraphicspause::ShowYourMoney() {
    SetLabel(moneytext.get(), std::string(Texts().yourMoney) + Amount(money) + "</color>");
}

void Menugraphicspause::SaveStock() {
    Missions* missions = campaign();
    // Without a Missions object nothing is written, not even weapon stock, so the stored values
    // stay as they were.
    if (!missions) return;
    for (const ShopItem& item : kShop) {
        // First-aid kits have no weapon to count, and their stored number is already the real one.
        // A weapon that cannot be found is passed over too, which keeps its last saved count.
        if (!item.weapon) continue;
        if (WeaponBehavior* weapon = WeaponOn(dino.get(), item.weapon))
            KeyValueStore::SetInt(item.key, Stock(item, *weapon));
    }
    KeyValueStore::SetInt(StoreKeys::kMoney, missions->money);
}

void Menugraphicspause::ShowStock() {
    for (const ShopItem& item : kShop) {
        // Reads the store rather than the weapons, so one loop covers kits as well, and a missing
        // weapon still shows its last saved stock.
        const int value = KeyValueStore::GetInt(item.key);
        SetLabel((this->*item.stockLabel).get(), item.firearm ? FirearmStock(value) : ItemStock(value));
    }
}

// The first car the player looked at wins; with none, the boxes stay as they are.
void Menugraphicspause::ShowOffer() {
    if (!fps) return;
    const CarOffer* offered = nullptr;
    // Once a car is chosen the remaining rows are ignored. With the buggy and suv flags both set,
    // the buggy is offered because its row comes first.
    for (const CarOffer& car : kCars)
        if (!offered && fps.get()->*car.looked) offered = &car;
    if (!offered) return;
    // Compares row addresses, so the chosen car's box is shown and the other five are hidden.
    for (const CarOffer& car : kCars) Show((this->*car.box).get(), &car == offered);
}

void Menugraphicspause::Buy(const ShopItem& item) {
    Missions* missions = campaign();
    WeaponBehavior* weapon = item.weapon ? WeaponOn(dino.get(), item.weapon) : nullptr;
    if (item.weapon && !weapon)
        Debug::LogWarning("Menugraphicspause: the weapon of this purchase is missing");
    // All conditions are tested before anything changes, so a refused purchase costs nothing and
    // plays the error sound. The test uses the live balance, not the copy in money, and a balance
    // equal to the price is enough.
    if (!missions || missions->money < item.price || (item.weapon && !weapon)) {
        Play(error.get());
        return;
    }
    missions->money -= item.price;
    KeyValueStore::SetInt(StoreKeys::kMoney, missions->money);
    int stored;
    if (weapon) {
        // Bought rounds go to the reserve, while the stored value also includes the loaded ones.
        // With 40 in reserve and 12 loaded, buying 50 makes the reserve 90 and stores 102.
        weapon->ammo += item.amount;
        stored = Stock(item, *weapon);
    } else {
        // The store is the only record of kits, so the new count is built from the stored one.
        stored = KeyValueStore::GetInt(item.key) + item.amount;
    }
    KeyValueStore::SetInt(item.key, stored);
    money = missions->money;
    ShowYourMoney();
    if (item.firearm) {
        // No yellow case is needed: with 50 rounds just added and no negative counts, the total
        // cannot fall below the low-stock limit.
        SetLabel((this->*item.stockLabel).get(), "Ammo: " + std::to_string(stored));
    } else {
        // Grenades and kits grow by one, so they can still be low after a purchase: going from 3
        // to 4 stays yellow, going from 4 to 5 does not.
        SetLabel((this->*item.stockLabel).get(), ItemStock(stored));
        if (fps && fps->HealthText) fps->HealthText->update2();
    }
    Play(cash.get());
}

// On success it pays, marks the car as owned on the player and in the store, hides the shop button
// and resumes play. Otherwise it leaves the balance alone and shows how much is missing.
void Menugraphicspause::BuyCar(const CarOffer& car) {
    Missions* missions = campaign();
    if (missions && fps && missions->money >= car.price) {
        missions->money -= car.price;
        KeyValueStore::SetInt(StoreKeys::kMoney, missions->money);
        fps.get()->*car.owned = 1;
        KeyValueStore::SetInt(car.key, 1);
        fps->cashsound();
        Show(fps->carshopbutton.get(), false);
        // Comes last, since it closes the shop once the payment and ownership are recorded.
        ContinueCarshop();
        return;
    }
    Text* need = (this->*car.need).get();
    // The refusal sound sits on the same object as this label, so without the label there is
    // neither sound nor message.
    if (!need) return;
    Play(need->gameObject()->GetComponent<AudioSource>());
    // The shortfall is worked out from the displayed balance: with 20000 shown and a price of
    // 150000, the label reads 130.000.
    SetLabel(need, Texts().need + Amount(car.price - money));
}

void Menugraphicspause::buy1shotgun() {
    Buy(kShop[kShotgun]);
}
void Menugraphicspause::buy2mp5() {
    Buy(kShop[kMP5]);
}
void Menugraphicspause::buy3ak47() {
    Buy(kShop[kAK47]);
}
// The digits in these handler names do not follow the table: buy4sniper uses index 4 and buy5m4
// index 3. Go by the enumerator.
void Menugraphicspause::buy4sniper() {
    Buy(kShop[kSniper]);
}
void Menugraphicspause::buy5m4() {
    Buy(kShop[kM4]);
}
void Menugraphicspause::buy6grenade() {
    Buy(kShop[kGrenade]);
}
void Menugraphicspause::buy7firstaid() {
    Buy(kShop[kFirstAid]);
}
void Menugraphicspause::buyhummer() {
    BuyCar(kCars[kHummer]);
}
void Menugraphicspause::buybuggy() {
    BuyCar(kCars[kBuggy]);
}
void Menugraphicspause::buysedan() {
    BuyCar(kCars[kSedan]);
}
void Menugraphicspause::buyclassic() {
    BuyCar(kCars[kClassic]);
}
void Menugraphicspause::buysport() {
    BuyCar(kCars[kSport]);
}
void Menugraphicspause::buysuv() {
    BuyCar(kCars[kSuv]);
}

void Menugraphicspause::BackToPlay() {
    // Done before the player check, so time runs again even when no player was found.
    Time::SetTimeScale(1.0f);
    if (!fps) return;
    fps->paused = false;
    // Brings back the controls that fit the player's state: the driving canvas in a car, cf2obj
    // otherwise. Hiding the menu is left to the caller, because each panel has its own.
    Show(fps->driving ? fps->canvasdriving.get() : fps->cf2obj.get(), true);
}

void Menugraphicspause::Continue() {
    BackToPlay();
    if (fps) Show(fps->pausemenu.get(), false);
}

void Menugraphicspause::ContinueCarshop() {
    BackToPlay();
    // Hides all the boxes, because ShowOffer leaves them untouched when no looked flag is set, and
    // an old offer would otherwise still be there at the next opening.
    for (const CarOffer& car : kCars) Show((this->*car.box).get(), false);
    if (fps) Show(fps->carshopmenu.get(), false);
}

void Menugraphicspause::updatebuy() {
    // Ends a refresh still in progress before starting another, so two never overlap and the
    // freeze is timed from the latest call.
    StopRoutine("Refresh");
    StartRoutine("Refresh", Refresh());
}

void Menugraphicspause::watchvideo() {
    ShowRewardedAd();
}

void Menugraphicspause::ShowRewardedAd() {
    // With no ad ready the press has no effect and no message appears.
    if (!Advertisement::IsReady(kShopPlacement)) return;
    // The result arrives through a callback, possibly after the panel is gone, so the callback
    // holds a Ref and tests it before use.
    Ref<Menugraphicspause> self(this);
    Advertisement::Show(kShopPlacement, [self](ShowResult result) {
        if (self) self->HandleShowResult(result);
    });
}

void Menugraphicspause::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            Debug::LogError("The ad failed to be shown.");
            return;
        case ShowResult::Skipped:
            Debug::Log("The ad was skipped before reaching the end.");
            return;
        // The one case that leaves the switch and reaches the reward; a failed or skipped ad
        // returns above.
        case ShowResult::Finished:
            Debug::Log("The ad was successfully shown.");
            break;
    }
    Missions* missions = campaign();
    if (!missions) return;
    // Added to the live balance and stored at once, as with purchases: 400 becomes 1400. If no
    // Missions object is found, the reward is not given.
    missions->money += kVideoReward;
    KeyValueStore::SetInt(StoreKeys::kMoney, missions->money);
    money = missions->money;
    ShowYourMoney();
}

void Menugraphicspause::Low() {
    // The three quality handlers pass 0, 1 and 2, so they rely on the quality levels being ordered
    // from lowest to highest.
    QualitySettings::SetQualityLevel(0, true);
}
void Menugraphicspause::Medium() {
    QualitySettings::SetQualityLevel(1, true);
}
void Menugraphicspause::High() {
    QualitySettings::SetQualityLevel(2, true);
}

// Swaps the main view for the confirmation view. No() swaps them back, and Yes() carries out the
// exit.
void Menugraphicspause::Sure() {
    Show(noback.get(), true);
    Show(main.get(), false);
}

void Menugraphicspause::No() {
    Show(noback.get(), false);
    Show(main.get(), true);
}

void Menugraphicspause::Yes() {
    // The time scale is global and the panel has set it to zero, so it is restored before leaving;
    // otherwise the next scene could start frozen.
    Time::SetTimeScale(1.0f);
    KeyValueStore::SetInt(StoreKeys::kExitMenu, 1);
    // The exit flag and the cleared mode flags are written before the load, so code in the next
    // scene finds them already in place.
    for (std::string_view mode : {StoreKeys::kFreeMode, StoreKeys::kNonStopMode, StoreKeys::kSurvivalMode})
        KeyValueStore::SetInt(mode, 0);
    SceneManager::LoadScene(kLoadingScene);
}

void Menugraphicspause::Reset() {
    Time::SetTimeScale(1.0f);
    // Reloads the scene by its own name, so it works in whichever level is active. Purchases
    // already written to the store are not undone here.
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void Menugraphicspause::Menu1() {
    SceneManager::LoadScene(kMenuSelectScene);
}
void Menugraphicspause::Privacy() {
    MenuLinks::Open(MenuLinks::Get().privacy, "privacy page");
}
void Menugraphicspause::Rate() {
    MenuLinks::Open(MenuLinks::Get().store, "store page");
}
void Menugraphicspause::More() {
    MenuLinks::Open(MenuLinks::Get().maker, "maker's page");
}
