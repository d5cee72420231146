#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Texture.h"
#include "engine/ui/GUIText.h"
#include "engine/ui/GUITexture.h"
#include "engine/ui/Text.h"

class AI;
class CameraControl;
class FPSRigidBodyWalker;
class GameObject;
class HealthText;
class HungerText;
class Image;
class InputControl;
class Ironsights;
class MainMenu;
class MovePlayerAndCamera;
class NPCRegistry;
class PlayerWeapons;
class SmoothMouseLook;
class ThirstText;
class Transform;
class WeaponBehavior;
class WeaponEffects;
class WeaponPivot;
class WorldRecenter;

// The player's hub on "FPS Player": health, hunger and thirst, heads-up objects, sound sources, and
// the public state that weapons, characters, the campaign, the cars and the city read and write.
// Others reach it through the main camera's CameraControl.playerObj.
class FPSPlayer : public Behaviour {
  public:
    Ref<Ironsights> IronsightsComponent;
    Ref<InputControl> InputComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<WorldRecenter> WorldRecenterComponent;
    Ref<WeaponBehavior> WeaponBehaviorComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
    Ref<WeaponEffects> WeaponEffectsComponent;
    Ref<WeaponPivot> WeaponPivotComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<NPCRegistry> NPCRegistryComponent;
    Ref<GameObject> NPCMgrObj;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<MovePlayerAndCamera> moveplayer;
    Ref<AI> AIComponent;
    Ref<MainMenu> MainMenuComponent;
    Ref<Transform> mainCamTransform;
    Ref<Transform> myTransform;
    Ref<GameObject> weaponObj;
    std::vector<Ref<GameObject>> children;
    Ref<GameObject> weaponCameraObj;
    Ref<GameObject> healthGuiObj;
    Ref<GameObject> healthGuiObjInstance;
    Ref<GameObject> ammoGuiObj;
    Ref<GameObject> hungerGuiObj;
    Ref<GameObject> hungerGuiObjInstance;
    Ref<GameObject> thirstGuiObj;
    Ref<GameObject> thirstGuiObjInstance;
    Ref<GameObject> helpGuiObj;
    Ref<GameObject> helpGuiObjInstance;
    Ref<GameObject> CrosshairGuiObj;
    Ref<GameObject> CrosshairGuiObjInstance;
    Ref<GUITexture> CrosshairGuiTexture;
    Ref<GameObject> hitmarkerGuiObj;
    Ref<GameObject> hitmarkerGuiObjInstance;
    Ref<GUITexture> hitmarkerGuiTexture;
    Ref<::HealthText> HealthText;
    Ref<::HungerText> HungerText;
    std::vector<Ref<::HungerText>> HungerText2;
    Ref<GUIText> HungerGUIText;
    Ref<::ThirstText> ThirstText;
    std::vector<Ref<::ThirstText>> ThirstText2;
    Ref<GUIText> ThirstGUIText;
    Ref<GameObject> lifeplayerbar;
    float crosshairWidth = 0.0f;
    Rect crossRect;
    float crosshairSize = 0.0f;
    float oldWidth = 0.0f;
    float hitPoints = 100.0f;
    float maximumHitPoints = 200.0f;
    bool showHealth = true;
    bool showAmmo = true;
    bool showHpUnderZero = true;
    bool invulnerable = false;
    bool regenerateHealth = false;
    float maxRegenHealth = 100.0f;
    float healthRegenDelay = 7.0f;
    float healthRegenRate = 25.0f;
    float timeLastDamaged = 0.0f;
    bool lowlife = false;
    float gotHitTimer = -1.0f;
    Color PainColor = Color(0.221f, 0.0f, 0.0f, 0.44f);
    Ref<Texture> painTexture;
    float painScreenKickAmt = 0.016f;
    bool kickactive = false;
    Ref<GameObject> blockParticles;
    float blockParticlesPos = 0.0f;
    bool blockState = false;
    float blockAngle = 0.0f;
    bool diebool = false;
    bool restarting = false;
    bool removeTemplateRoot = true;
    bool usePlayerHunger = false;
    float maxHungerPoints = 100.0f;
    float hungerInterval = 7.0f;
    float hungerPoints = 0.0f;
    float lastHungerTime = 0.0f;
    float lastStarveTime = 0.0f;
    float starveInterval = 3.0f;
    float starveDmgAmt = -5.0f;
    bool usePlayerThirst = false;
    float maxThirstPoints = 100.0f;
    float thirstInterval = 7.0f;
    float thirstPoints = 0.0f;
    float lastThirstTime = 0.0f;
    float lastThirstDmgTime = 0.0f;
    float thirstDmgInterval = 3.0f;
    float thirstDmgAmt = -5.0f;
    bool allowBulletTime = true;
    bool bulletTimeActive = false;
    float bulletTimeSpeed = 0.35f;
    bool bullettimefxstate = false;
    float initialFixedTime = 0.0f;
    float sloMoMoveSpeed = 2.0f;
    float pausedTime = 0.0f;
    float backstabBtTime = 0.0f;
    bool backstabBtState = false;
    float pauseTime = 0.0f;
    bool bulleton = false;
    bool zoomed = false;
    bool zoomBtnState = true;
    float zoomStopTime = 0.0f;
    float zoomStart = -2.0f;
    bool zoomStartState = false;
    float zoomEnd = 0.0f;
    bool zoomEndState = false;
    float zoomDelay = 0.4f;
    bool dzAiming = false;
    bool raycastCrosshair = false;
    bool crosshairEnabled = true;
    bool crosshairVisibleState = true;
    bool crosshairTextureState = false;
    bool useSwapReticle = true;
    Ref<Texture> aimingReticle;
    Ref<Texture> hitmarkerReticle;
    Ref<Texture> pickupReticle;
    Ref<Texture> swapReticle;
    Ref<Texture> noPickupReticle;
    Ref<Texture> pickupTex;
    Color pickupReticleColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color reticleColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color hitmarkerColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float hitTime = -10.0f;
    bool hitMarkerState = false;
    LayerMask rayMask;
    float reachDistance = 2.1f;
    // result of the last ray cast; run-time only
    RaycastHit hit;
    RaycastHit hit2;
    Vector3 camCrosshairPos;
    Vector3 crosshairPos;
    float usePressTime = 0.0f;
    float useReleaseTime = -8.0f;
    bool useState = false;
    bool pressButtonUpState = false;
    bool pickUpBtnState = true;
    Ref<Collider> objToPickup;
    bool canBackstab = false;
    float moveCommandedTime = 0.0f;
    bool menuDisplayed = false;
    float menuTime = 0.0f;
    bool paused = false;
    std::vector<Ref<AudioSource>> aSources;
    Ref<AudioSource> otherfx;
    Ref<AudioSource> hitmarkfx;
    Ref<AudioSource> otherfx2;
    Ref<AudioClip> painLittle;
    Ref<AudioClip> painBig;
    Ref<AudioClip> painDrown;
    Ref<AudioClip> die;
    Ref<AudioClip> dieDrown;
    Ref<AudioClip> gasp;
    Ref<AudioClip> enterBulletTimeFx;
    Ref<AudioClip> exitBulletTimeFx;
    Ref<AudioClip> hitMarker;
    Ref<AudioClip> claxon;
    Ref<AudioClip> claxon2;
    Ref<AudioClip> cashclip;
    Ref<AudioClip> timeup;
    Ref<AudioClip> errorclip;
    Ref<AudioClip> blipclip;
    Ref<AudioClip> siren;
    Ref<AudioClip> flash;
    Ref<AudioClip> throwgren;
    Ref<AudioClip> healthsound;
    Ref<AudioClip> policedown1;
    Ref<AudioClip> policedown2;
    Ref<AudioClip> policepursuit;
    Ref<AudioClip> policebackup;
    Ref<AudioClip> radiopoliceaudio;
    Ref<AudioClip> actionmusic;
    Ref<AudioClip> actionmusic2;
    Ref<AudioClip> actionmusic3;
    Ref<AudioClip> actionmusic4;
    Ref<AudioClip> actionmusic5;
    Ref<AudioClip> catchBreath;
    Ref<AudioClip> jumpfx;
    Ref<AudioClip> repairsound;
    Ref<GameObject> pausemenu;
    Ref<GameObject> carshopmenu;
    Ref<GameObject> iconminigun;
    Ref<GameObject> rpgicon;
    Ref<GameObject> win;
    Ref<GameObject> Soldier;
    Ref<GameObject> radarpointobj;
    Ref<GameObject> lose;
    Ref<GameObject> GoldText;
    Ref<GameObject> Score;
    Ref<GameObject> ScoreGranny;
    Ref<GameObject> carshopbutton;
    Ref<GameObject> usecarbutton;
    Ref<Text> carshopbuttontext;
    Ref<Text> usecarbuttontext;
    Ref<GameObject> bulletON;
    Ref<GameObject> bulletOFF;
    Ref<GameObject> grannys;
    Ref<GameObject> Granny0;
    Ref<GameObject> Granny1;
    Ref<GameObject> Granny2;
    Ref<GameObject> Granny3;
    Ref<GameObject> Granny4;
    Ref<GameObject> reloadbut;
    Ref<GameObject> begin;
    Ref<GameObject> cf2obj;
    Ref<GameObject> canvasdriving;
    Ref<GameObject> taxinocamera;
    Ref<GameObject> respawnedcar;
    Ref<Text> respawntext;
    Ref<GameObject> repairmoney;
    Ref<Text> repairmoneytext;
    Ref<GameObject> flashlight;
    bool flashlightonbool = false;
    bool lightscar = false;
    bool presslight = false;
    Ref<GameObject> icontaxi;
    Ref<GameObject> seaplaneinv;
    Ref<GameObject> gotowaterobj;
    Vector3 gotowater;
    int decalblood = 0;
    bool police = false;
    Ref<GameObject> policestar;
    float policefloat = 0.0f;
    bool radiopolice = false;
    bool pauseradio = false;
    int policeseecount = 0;
    bool policepursuitactive = false;
    bool policebackupplay = false;
    bool pausedown = false;
    bool pausemusic = false;
    int ordersearch = 0;
    bool shooted = false;
    Vector3 copcartransform;
    Vector3 ordercartransform;
    bool copcaractive = false;
    bool ordercaractive = false;
    int copcaractiveint = 0;
    int ordercaractiveint = 0;
    int zombieglobal = 0;
    int zombienormal = 0;
    int dogzombie = 0;
    int infernaldog = 0;
    int ripper = 0;
    int rock = 0;
    int assassin = 0;
    int eyes = 0;
    int destroyer = 0;
    int soldier = 0;
    int policeman = 0;
    int ordercar = 0;
    int ordercarARMOR = 0;
    int predestian = 0;
    int predestianmax = 0;
    int destroyernumber = 0;
    int watchernumber = 0;
    int infernalnumber = 0;
    int rocknumber = 0;
    int assassinnumber = 0;
    int rippernumber = 0;
    bool destroyerbool = false;
    bool watcherbool = false;
    bool infernalbool = false;
    bool rockbool = false;
    bool assassinbool = false;
    bool ripperbool = false;
    bool activespawner = false;
    int spawndelayint = 0;
    bool spawn2 = false;
    int carcopnormalint = 0;
    Ref<Transform> taxi1;
    Ref<Transform> taxi2;
    Ref<Transform> taxi3;
    Ref<Transform> taxi4;
    int taxinumber = 0;
    Ref<GameObject> taxiActivated;
    bool taxifirst = false;
    Ref<GameObject> taxigroup;
    float distancetaxi = 0.0f;
    bool claxonactive = false;
    bool ontaxi = false;
    bool taxinear = false;
    bool taxivelocity = false;
    bool velocity = false;
    int trafficcars = 0;
    bool inittraffic = false;
    int path1 = 0;
    int path2 = 0;
    int path4 = 0;
    int pathinterior = 0;
    bool changepathbool = false;
    Ref<GameObject> trafficpathsobj;
    Ref<GameObject> basictrafficobj;
    int delaycreate = 0;
    bool driving = false;
    bool thirdperson = false;
    bool night = false;
    bool waterstay = false;
    Ref<GameObject> cubecoll;
    bool usemedkitbool = false;
    bool van1 = false;
    bool flat1 = false;
    Ref<GameObject> missionobj;
    Ref<GameObject> missionienume;
    int truckobjective = 0;
    int vanhostages = 0;
    int flatbedgold = 0;
    int vip = 0;
    bool goldfinal = false;
    bool rescuefinal = false;
    bool finishmission = false;
    bool initmission = false;
    bool zombieson = false;
    bool deadallcops = false;
    int onthelevel1 = 0;
    bool onthelevelbool = false;
    int timeseconds = 0;
    int timemoney = 0;
    int timeshot = 0;
    bool moneytimeon = false;
    float timemission = 0.0f;
    float targetdistance = 0.0f;
    bool reload = false;
    bool changeweapon = false;
    int hummercar = 0;
    int buggycar = 0;
    int sedancar = 0;
    int classiccar = 0;
    int sportcar = 0;
    int suvcar = 0;
    bool hummercarbool = false;
    bool buggycarbool = false;
    bool sedancarbool = false;
    bool classiccarbool = false;
    bool sportcarbool = false;
    bool suvcarbool = false;
    bool showHelpText = false;
    // Below this local height a registered taxi is not kept (the copies waiting off the streets stand
    // lower); a city whose streets lie lower sets its own.
    float taxiChoiceHeight = 1.0f;

    void Start() override;
    // The frame step: debug menu, first aid, pause, bullet time, aim, crosshair, hit marker and use.
    void Update() override;
    // After the frame: the crosshair follows what the weapon points at.
    void LateUpdate() override;

    // One hit on the player. On foot it takes half the damage; while driving the car takes 1 instead.
    void ApplyDamage(float damage, Transform* attacker = nullptr, bool isMeleeAttack = false);
    // A negative amount without isHungryThirsty is dealt as damage; hunger and thirst lower health undivided.
    void HealPlayer(float healAmt, bool isHungryThirsty = false);
    void UpdateHunger(float amount);
    void UpdateThirst(float amount);
    // Reached through the message "Die" when health runs out.
    void Die();
    // The first-aid kit: on foot it spends one "firstaid" and restores 100 health; while driving it asks
    // the car to repair itself.
    void usemedkit();
    void reviveinmortal();
    Routine delayinmortal();
    void Destroysound();
    // One-shot sounds of the shop, the campaign, the cars and the grenades, played on `otherfx`.
    void cashsound();
    void sirensound();
    void errorsound();
    void throwgrenadesound();
    void emptysound();
    void timeupsound();

    // A hit by the player's weapon or arrow: the hit marker shows for the next 0.3 s.
    void UpdateHitTime();
    void UpdateHitmarker();
    // true: the aiming texture; false: the pick-up texture.
    void UpdateReticle(bool reticleType);
    // Slow motion for `duration` seconds, eased in and out by the frame step.
    Routine ActivateBulletTime(float duration);
    // Two seconds of game time at a tenth of the speed.
    void bullettimeon();
    void PauseButton();
    void CarShop();
    void flashlighton();
    void carlighton();

    // The kill bonus: the caller has set `timeseconds` and `timemoney` and raised `timeshot`; both are
    // added to the running mission at once, and `moneytimeon` shows until 1 s after the last bonus.
    void updatemissiontime();
    // One spawn request: the spawners top up for 0.2 s, 1 s after the last of a burst of requests.
    void activespawnerinit();
    // One level-activation request: the campaign's checks start 5 s after the last request.
    void onlevelactive();
    // The car-repaired message, shown for 10 s.
    void respawnmsg();
    // One piece of action music, then none for 180 s.
    void initmusic();
    // The buy or drive button for the usable object under the crosshair.
    void ChooseCarButtons(GameObject* target);

    // An offence: the first is announced after 5 s, later ones raise the wanted level at once.
    void Updatestars();
    // A hurt officer raises the wanted level without an announcement.
    void Updatestarspolice();
    // One decay step, unless an officer sees the player.
    void Updatestars2();
    // Pursuit and backup radio, once per wanted episode each.
    void policepursuiton();
    void policebackupon();
    // Officer-down radio, at most one per 5 s.
    void policedown();
    // The player fired: `shooted` for the next 2 s.
    void shootedon();
    // The taxi's horn, at most one per 30 s.
    void claxonsound();
    // The second horn, each call.
    void claxonsound2();
    // The traffic gate: `velocity` alternates every 0.05 s from the start-up on.
    Routine TrafficGate();
    // Five seconds after the start-up one taxi is kept; it is looked after every second from then on.
    Routine TaxiChoice();
    Routine TaxiLoop();

  private:
    Routine MissionBonusShown();
    Routine SpawnWindowLater();
    Routine LevelActiveLater();
    Routine RespawnMessage();
    Routine ActionMusic();
    Routine AnnounceWanted();
    Routine WantedDecay();
    Routine PoliceDownLock();
    Routine ShotFlag();
    Routine ClaxonCooldown();
    void RaiseWanted(float amount);
    void LowerWanted();
    void ShowStars();
    void EndWantedEpisode();
    void ShowStarFrame(bool shown);
    void KeepTaxi(Transform* taxi);
    void LookAfterTaxi();
    struct WeaponState;
    WeaponState CurrentWeaponState() const;
    void ToggleDebugMenu(const InputControl& in);
    void ReadPauseKey(const InputControl& in);
    void SwitchBulletTime(const InputControl& in);
    void EaseBulletTime();
    void FollowZoomMode();
    void UpdateAim(const InputControl& in, const WeaponState& w);
    void ZoomChanged();
    void SizeCrosshair();
    void ShowOrHideCrosshair(const WeaponState& w);
    void SetCrosshairAlpha(const WeaponState& w);
    void TrackUse(const InputControl& in);
    void CastUseRay(const InputControl& in, const WeaponState& w);
    bool UseRayBlocked(const WeaponState& w) const;
    void UseUsable(Collider* collider);
    void UseCharacter(const InputControl& in, GameObject* target);
    void OrderFollowers(const InputControl& in, const WeaponState& w);
    void CheckBackstab(GameObject* target, const WeaponState& w);
    Texture* PickupTextureFor(GameObject* target) const;
    void HideForPanel();
    void PlaceCrosshair();
    bool ThirdPersonView() const;
    bool LookDeadzoneAiming() const;
    Routine SlowMotion();

    void LinkCompanions();
    void TakeSoundSources();
    void IgnorePlayerLayerPairs();
    void CreateHeadsUp();
    void CreateHungerHeadsUp();
    void CreateThirstHeadsUp();
    void SetUpSurvivalEnemies();
    void SetCarCaptions();
    void RegenerateHealth();
    void UpdateHungerStep();
    void UpdateThirstStep();
    bool BlockHit(float& damage, Transform* attacker, bool isMeleeAttack);
    void DamageBody(float damage);
    void PlayPainSound(float damage);
    void KickCamera(float damage);
    void ShowHealth();
    void SetLifeBar(float fill);
    Image* LifeBarImage() const;
    void PlayOn(AudioSource* source, AudioClip* clip) const;
    Routine DeathSequence();
    Routine FlagMedkitForCar();

    // The crosshair's own ray result, kept apart from the use ray's `hit`, which the next frame's use
    // tracking reads.
    RaycastHit crosshairHit_;
    // The collider of the last use ray as a weak handle: `hit` keeps a plain pointer, which a collider
    // destroyed since would leave dangling.
    Ref<Collider> useRayCollider_;
};
