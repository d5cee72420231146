#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AudioSource;
class DinosaurCount;
class FPSPlayer;
class GameObject;
class Text;

// Pause panel and car shop.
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
};
