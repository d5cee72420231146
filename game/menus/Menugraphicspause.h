#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AudioSource;
class DinosaurCount;
class FPSPlayer;
class GameObject;
class Missions;
class Text;
enum class ShowResult;

// The pause panel with its ammunition and first-aid shop (`carshop` off) and the car-shop panel
// (`carshop` on). Both freeze the game 0.2 s after opening and spend the campaign money; every
// purchase is written to the store at once. Outside the campaign (a level map, where there is no
// campaign director) the panel neither sells nor writes the campaign's money and stock, so the
// level modes' own use of the ammunition keys is left alone.
class Menugraphicspause : public ::Behaviour {
  public:
    Ref<::GameObject> noback;
    Ref<::GameObject> main;
    Ref<::GameObject> playerObj;
    Ref<::FPSPlayer> fps;
    // The panel's copy of the campaign money.
    int money = 0;
    Ref<::GameObject> moneytextobj;
    Ref<::Text> moneytext;
    Ref<::GameObject> dinocount;
    Ref<::DinosaurCount> dino;
    Ref<::Text> shotguntext;
    Ref<::Text> mp5text;
    Ref<::Text> m4text;
    Ref<::Text> ak47text;
    Ref<::Text> snipertext;
    Ref<::Text> grenadetext;
    Ref<::Text> firstaidtext;
    // This instance is the car-shop panel.
    bool carshop = false;
    Ref<::GameObject> hummer;
    Ref<::GameObject> buggy;
    Ref<::GameObject> sedan;
    Ref<::GameObject> classic;
    Ref<::GameObject> sport;
    Ref<::GameObject> suv;
    Ref<::Text> hummerneed;
    Ref<::Text> buggyneed;
    Ref<::Text> sedanneed;
    Ref<::Text> classicneed;
    Ref<::Text> sportneed;
    Ref<::Text> suvneed;
    Ref<::AudioSource> cash;
    Ref<::AudioSource> error;
    Ref<::Text> buyobj1000shotgun;
    Ref<::Text> buyobj2000mp5;
    Ref<::Text> buyobj3000ak47;
    Ref<::Text> buyobj5000sniper;
    Ref<::Text> buyobj4000m4;
    Ref<::Text> buyobj1000grenade;
    Ref<::Text> buyobj2000first;
    Ref<::Text> moneyobj1000video;
    Ref<::Text> hummerresistance;
    Ref<::Text> buggyresistance;
    Ref<::Text> sedanresistance;
    Ref<::Text> classicresistance;
    Ref<::Text> suvresistance;
    Ref<::Text> sportresistance;
    Ref<::Text> hummerreprice;
    Ref<::Text> buggyprice;
    Ref<::Text> sedanprice;
    Ref<::Text> classicprice;
    Ref<::Text> suvprice;
    Ref<::Text> sportprice;
    Ref<::Text> hummerbuybutton;
    Ref<::Text> buggybuybutton;
    Ref<::Text> sedanbuybutton;
    Ref<::Text> classicbuybutton;
    Ref<::Text> suvbuybutton;
    Ref<::Text> sportbuybutton;
    Ref<::Text> watchvideotext;
    Ref<::Text> exittext;

    void Start() override;
    void OnEnable() override;

    void Continue();
    void ContinueCarshop();
    void updatebuy();
    void buy1shotgun();
    void buy2mp5();
    void buy3ak47();
    void buy4sniper();
    void buy5m4();
    void buy6grenade();
    void buy7firstaid();
    void buyhummer();
    void buybuggy();
    void buysedan();
    void buyclassic();
    void buysport();
    void buysuv();
    void watchvideo();
    void ShowRewardedAd();
    void HandleShowResult(ShowResult result);
    void Low();
    void Medium();
    void High();
    void Sure();
    void No();
    void Yes();
    void Reset();
    void Menu1();
    void Privacy();
    void Rate();
    void More();

    struct ShopItem;
    struct CarOffer;

  private:
    Routine Refresh();
    ::Missions* campaign() const;
    void TakeMoney();
    void ShowYourMoney();
    void SaveStock();
    void ShowStock();
    void ShowOffer();
    void SetCarLabels();
    void Buy(const ShopItem& item);
    void BuyCar(const CarOffer& car);
    void BackToPlay();
};
