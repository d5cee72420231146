/*
 * Runs the win, failure, death and pause panels with one component, whose flags and filled links
 * decide how it behaves. Showing the object triggers OnEnable, which looks up missing links and
 * opens either a result or a pause. A result waits through a short routine, then sets its title,
 * pays a win, saves and stops time, in that order. The button actions undo this: they start time
 * again, put player, controls and mission back as needed, and hide the panel. Panels share state
 * through the player's flags, the mission director and the global time scale.
 */
#include "game/campaign/Final.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Debug.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Advertisement.h"
#include "engine/ui/Image.h"
#include "game/StoreKeys.h"
#include "game/campaign/CampaignTexts.h"
#include "game/campaign/Missions.h"
#include "game/cars/VCXMobileButtons.h"
#include "game/menus/DinosaurCount.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/HealthText.h"
#include "game/player/MovePlayerAndCamera.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

// director_ is not among the registered fields; FindLinks fetches it from Dinocounter when the
// panel is shown.
REGISTER_COMPONENT(Final, Behaviour) {
    FIELDS(win, lose2, pausebool, playerObj, fps, Dinocounter, dino, mobile, pause, time, texttitle,
           missionnumber, moneynumber, nexttext, buttonobj, losebuttonwatch, watchtext, continuetext,
           resetlosetext, pausetext, continue2text, resettext, backtext);
    METHODS(Nextmission, ResetMission, ResetMissionPause, continuewatchvideo, Retry, ContinueGame, BackMenu,
            delayactivate, delayrestart);
}

namespace {

constexpr float kSettleStep = 0.1f;  // the settling runs in two steps of this length
constexpr float kFullHealth = 100.0f;
constexpr int kContinueGrenades = 2;
constexpr int kWinBonus = 199;  // added to the already advanced running number: mission N pays N + 200
constexpr int kGoldMission = 2;
constexpr int kPrisonersMission = 4;
constexpr const char* kRewardedPlacement = "rewardedVideo";
constexpr const char* kTitleScene = "menuinit";

// Entries are picked by position. Leaving one out would still compile, because std::array fills
// the rest with empty views, and the languages behind the gap would shift by one.
const CampaignText kResetMissionLabel = {
    "reset mission",    "réinitialiser la mission", "resettare la missione", "Mission zurücksetzen",
    "reiniciar misión", "redefinir missão",         "перезапустить миссию",  "重置任务"};
const CampaignText kWatchLabel = {"watch video", "regarder la vidéo", "guarda il video", "Video ansehen",
                                  "ver vídeo",   "assistir vídeo",    "смотреть видео",  "观看视频"};
const CampaignText kContinueLabel = {"continue",  "continuer", "continuare", "weiter",
                                     "continuar", "continuar", "продолжить", "继续"};
const CampaignText kPauseLabel = {"pause", "pause", "pausa", "Pause", "pausa", "pausa", "пауза", "暂停"};
const CampaignText kBackLabel = {"back menu",      "retour au menu", "torna al menu", "zurück zum Menü",
                                 "volver al menú", "voltar ao menu", "назад в меню",  "返回菜单"};
const CampaignText kPrisonersKilled = {
    "prisoners killed",       "prisonniers tués",    "prigionieri uccisi", "Gefangene getötet",
    "prisioneros asesinados", "prisioneiros mortos", "заключённые убиты",  "囚犯被杀"};
const CampaignText kGoldTruckDestroyed = {"gold truck destroyed",         "camion d'or détruit",
                                          "camion d'oro distrutto",       "Goldtransporter zerstört",
                                          "camión de oro destruido",      "caminhão de ouro destruído",
                                          "грузовик с золотом уничтожен", "运金卡车被毁"};
const CampaignText kBusted = {"busted",    "éclaté", "arrestato", "Gehackt",
                              "arrestado", "preso",  "лопнул",    "破灭"};
// The line break at the end belongs to the text: PayWinReward appends the mission number directly
// after it.
const CampaignText kMissionComplete = {"mission complete\n", "mission accomplie\n", "missione completata\n",
                                       "Mission erfüllt\n",  "misión cumplida\n",   "missão cumprida\n",
                                       "миссия выполнена\n", "任务完成\n"};
const CampaignText kNextLabel = {"next",      "suivant", "avanti", "weiter",
                                 "siguiente", "próximo", "далее",  "下一个"};
const CampaignText kExtraMoney = {
    "\nextra money",  "\nargent en plus", "\nsoldi extra",           "\nextra Geld",
    "\ndinero extra", "\ndinheiro extra", "\nдополнительные деньги", "\n额外的钱"};

// A missing link is passed over, which lets the same code serve panels that hold different sets of
// texts.
void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetLabel(Text* text, const CampaignText& label) {
    SetText(text, CampaignTexts::Pick(label));
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives null both for an empty slot and for an object without a WeaponBehavior, so callers need a
// single test.
WeaponBehavior* WeaponOf(const Ref<GameObject>& slot) {
    return slot ? slot->GetComponent<WeaponBehavior>() : nullptr;
}

}  // namespace

void Final::OnEnable() {
    // Links come first, since all three branches below work through fps, and OpenResult also
    // through director_.
    FindLinks();
    if (!pausebool)
        OpenResult();
    else if (ResultPanelOpen())
        StayClosedOverResult();
    else
        OpenPause();
}

void Final::Start() {
    SetButtonLabels();
}

// Fills empty links and keeps those already set. The order matters: fps is read from playerObj,
// and mobile from director_, so each source is resolved before the link that depends on it.
void Final::FindLinks() {
    if (!playerObj) {
        GameObject* camera = GameObject::Find("Main Camera");
        CameraControl* control = camera ? camera->GetComponent<CameraControl>() : nullptr;
        if (control) playerObj = control->playerObj;
    }
    if (!fps && playerObj) fps = playerObj->GetComponent<FPSPlayer>();
    if (Dinocounter) {
        if (!dino) dino = Dinocounter->GetComponent<DinosaurCount>();
        if (!director_) director_ = Dinocounter->GetComponent<Missions>();
    }
    if (!mobile && director_) mobile = director_->mobile;
}

// watchtext and pausetext each stand for a whole group of labels: where one is linked, the others
// of its group are written too.
void Final::SetButtonLabels() {
    if (resetlosetext) SetLabel(resetlosetext.get(), kResetMissionLabel);
    if (watchtext) {
        SetLabel(watchtext.get(), kWatchLabel);
        SetLabel(continuetext.get(), kContinueLabel);
    }
    if (pausetext) {
        SetLabel(pausetext.get(), kPauseLabel);
        SetLabel(continue2text.get(), kContinueLabel);
        SetLabel(resettext.get(), kResetMissionLabel);
        SetLabel(backtext.get(), kBackLabel);
    }
}

void Final::OpenPause() {
    SetCurrentControlsShown(false);
    // At scale 0 waits in game time stand still, so actions that need a delay must restore the
    // scale first.
    Time::SetTimeScale(0.0f);
}

// The pause key still works while a result panel hides the on-screen pause button; pausing then would
// let Continue run the game on behind that panel.
bool Final::ResultPanelOpen() const {
    // The loop does not test whether a panel is shown; it relies on FindObjectsOfType leaving out
    // switched-off objects. Otherwise a hidden result panel would block the pause for good.
    for (const Final* panel : FindObjectsOfType<Final>())
        if (!panel->pausebool) return true;
    return false;
}

// The time scale is left alone here, so a game frozen by the result panel stays frozen.
void Final::StayClosedOverResult() {
    ClosePause();
    // The pause key hid the touch controls on foot; a result panel leaves them as they are.
    if (fps && !fps->driving) SetShown(fps->cf2obj.get(), true);
    Hide();
}

void Final::OpenResult() {
    // The mission check stops at its next test while a result panel is open.
    if (fps) fps->initmission = true;
    // Cleared at once, because the new texts come after the settling and SetResultTitle may write
    // none, as for a lost mission of a type without its own title.
    SetText(texttitle.get(), "");
    SetText(missionnumber.get(), "");
    SetText(moneynumber.get(), "");
    if (director_) {
        SetText(director_->hacktext.get(), "");
        SetText(director_->objectives.get(), "");
    }
    StartRoutine("delayactivate", delayactivate());
}

// Buttons are locked while the panel settles, so that no action can run before the reward is paid
// and saved. The player is shielded for the same span and released just before the freeze.
Routine Final::delayactivate() {
    SetWatchButtonShown(false);
    SetButtonUsable(false);
    if (fps) fps->invulnerable = true;
    // These waits need running time, so the freeze in Activate has to come after them.
    co_await WaitForSeconds(kSettleStep);
    co_await WaitForSeconds(kSettleStep);
    SetButtonUsable(true);
    SetWatchButtonShown(true);
    if (fps) {
        fps->invulnerable = false;
        if (PlayerWeapons* weapons = fps->PlayerWeaponsComponent.get()) {
            // A grenade thrown just before the panel opened must not leave the throw locked.
            weapons->grenadecheck = false;
            SetShown(weapons->grenadetouch.get(), true);
        }
    }
    Activate();
}

// The reward is added before the save so that the stored money includes it, and time stops last.
void Final::Activate() {
    SetResultTitle();
    if (win) PayWinReward();
    SaveMoneyAndAmmunition();
    FreezeBehindResult();
}

void Final::SetResultTitle() {
    if (lose2 && director_) {
        if (director_->mission == kPrisonersMission) SetLabel(texttitle.get(), kPrisonersKilled);
        if (director_->mission == kGoldMission) SetLabel(texttitle.get(), kGoldTruckDestroyed);
    }
    // The time link marks the death panel. It is tested last, so its title replaces one set above.
    if (time) {
        SetLabel(texttitle.get(), kBusted);
        // This game runs without a mission countdown, so the extra-time notice never shows.
        time->SetActive(false);
    }
}

// The win bookkeeping has already advanced the running number, so it reads N + 1 for mission N.
void Final::PayWinReward() {
    if (!director_) return;
    // With the running number at 8 after winning mission 7, the reward is 8 + 199 = 207, shown as
    // "7 + 200 =" and "+207".
    const int reward = director_->realmission + kWinBonus;
    director_->money += reward;
    // The money has been paid by now, whether or not the panel has texts to show it.
    if (missionnumber && moneynumber) {
        missionnumber->text =
            CampaignTexts::Pick(kMissionComplete) + std::to_string(director_->realmission - 1) + " + 200 =";
        // Appended piece by piece: GCC 12 misreads a literal followed by a temporary string at -O3.
        std::string rewardLine(1, '+');
        rewardLine += std::to_string(reward);
        rewardLine += CampaignTexts::Pick(kExtraMoney);
        moneynumber->text = rewardLine;
    }
    if (nexttext) SetLabel(nexttext.get(), kNextLabel);
}

// Reserve and loaded rounds are stored as one sum, so 11 in reserve and 4 loaded are saved as 15.
// Grenades store their ammo count alone, without bulletsLeft.
void Final::SaveMoneyAndAmmunition() const {
    if (dino) {
        const std::pair<const Ref<GameObject>*, std::string_view> firearms[] = {
            {&dino->Shotgun, StoreKeys::kShotgunAmmo}, {&dino->MP5, StoreKeys::kMP5Ammo},
            {&dino->AK47, StoreKeys::kAK47Ammo},       {&dino->MP4, StoreKeys::kM4Ammo},
            {&dino->Sniper, StoreKeys::kSniperAmmo},
        };
        // A weapon missing from the registry keeps its stored count rather than being saved as none.
        for (const auto& [slot, key] : firearms)
            if (WeaponBehavior* weapon = WeaponOf(*slot))
                KeyValueStore::SetInt(key, weapon->ammo + weapon->bulletsLeft);
        if (WeaponBehavior* grenades = WeaponOf(dino->FragGrenade))
            KeyValueStore::SetInt(StoreKeys::kGrenadeAmmo, grenades->ammo);
    }
    if (director_) KeyValueStore::SetInt(StoreKeys::kMoney, director_->money);
}

// On foot the touch controls stay as they are; the driving buttons are hidden while the player
// drives.
void Final::FreezeBehindResult() {
    SetShown(pause.get(), false);
    if (fps && fps->driving) SetShown(fps->canvasdriving.get(), false);
    Time::SetTimeScale(0.0f);
}

void Final::continuewatchvideo() {
    if (!Advertisement::IsReady(kRewardedPlacement)) return;
    // The callback may run after the panel is gone, so it holds a Ref it can test instead of a
    // bare this pointer.
    Ref<Final> self(this);
    Advertisement::Show(kRewardedPlacement, [self](ShowResult result) {
        switch (result) {
            case ShowResult::Failed:
                Debug::LogError("The ad failed to be shown.");
                break;
            case ShowResult::Skipped:
                Debug::Log("The ad was skipped before reaching the end.");
                break;
            case ShowResult::Finished:
                Debug::Log("The ad was successfully shown.");
                if (self) self->Retry();
                break;
        }
    });
}

// Continues the running mission where it stopped: the player is healed and given grenades, but
// cars, mission and player position stay as they are.
void Final::Retry() {
    Time::SetTimeScale(1.0f);
    RestoreFullHealth();
    if (WeaponBehavior* grenades = dino ? WeaponOf(dino->FragGrenade) : nullptr) {
        grenades->ammo += kContinueGrenades;
        // Saved at once, because the panel's own save ran before the two grenades were added.
        KeyValueStore::SetInt(StoreKeys::kGrenadeAmmo, grenades->ammo);
    }
    if (fps) {
        // RestoreFullHealth has already set healthGui, so the display is updated after the new
        // value is in place.
        if (fps->HealthText) fps->HealthText->update2();
        fps->reviveinmortal();
    }
    ShowOnlyCurrentControls();
    // The result panel hid the on-screen pause button; the continued mission needs it back.
    SetShown(pause.get(), true);
    SetWatchButtonShown(false);
    SetButtonUsable(false);
    // Cleared before the check is started again, since the check stops at its next test while this
    // flag is set. breakmission tells whether it did stop; a check still running is not started
    // twice.
    if (fps) fps->initmission = false;
    if (director_ && director_->breakmission) director_->checkmissionsagain();
    Hide();
}

// The win has already advanced the mission, so starting over from here begins the next one.
void Final::Nextmission() {
    ResetMission();
}

void Final::ResetMission() {
    Time::SetTimeScale(1.0f);
    // The cars are put back at their parking places, so the player must be out of them first.
    if (fps && fps->driving && mobile) mobile->down();
    RestoreFullHealth();
    ResetCars();
    if (director_) director_->initmissions();
    if (fps) {
        SetShown(fps->begin.get(), true);
        if (fps->moveplayer) fps->moveplayer->movetohouse();
    }
    SetShown(pause.get(), true);
    SetWatchButtonShown(false);
    SetButtonUsable(false);
    // The police and the order's forces remove themselves.
    if (fps) fps->deadallcops = true;
    Hide();
}

void Final::ResetMissionPause() {
    // The pause stopped time, and the waits in delayrestart would not end without this.
    Time::SetTimeScale(1.0f);
    StartRoutine("delayrestart", delayrestart());
}

Routine Final::delayrestart() {
    if (fps) fps->invulnerable = true;
    co_await WaitForSeconds(kSettleStep);
    co_await WaitForSeconds(kSettleStep);
    if (fps) fps->invulnerable = false;
    // The pause flag is cleared here because ResetMission, which result panels use too, does not
    // touch it.
    ClosePause();
    ResetMission();
}

void Final::ContinueGame() {
    Time::SetTimeScale(1.0f);
    SetCurrentControlsShown(true);
    ClosePause();
    Hide();
}

// Saves nothing itself. A result panel has saved when it settled; leaving from the pause drops
// money and ammunition changes not yet stored.
void Final::BackMenu() {
    Time::SetTimeScale(1.0f);
    Hide();
    SceneManager::LoadScene(kTitleScene);
}

// The player's pause flag means a pause panel is open; closing the panel must clear it, or the debug
// menu would later keep the game frozen.
void Final::ClosePause() {
    if (fps) fps->paused = false;
}

void Final::RestoreFullHealth() {
    if (!fps) return;
    fps->hitPoints = kFullHealth;
    // The fill image is expected as the first child of the bar; a bar without children is skipped.
    if (GameObject* bar = fps->lifeplayerbar.get(); bar && bar->transform()->childCount() > 0)
        if (Image* fill = bar->transform()->GetChild(0)->gameObject()->GetComponent<Image>())
            fill->SetFillAmount(fps->hitPoints / kFullHealth);
    if (fps->HealthText) fps->HealthText->healthGui = static_cast<float>(Mathf::RoundToInt(fps->hitPoints));
}

// The driving buttons while the player drives, the touch controls on foot.
void Final::SetCurrentControlsShown(bool shown) const {
    if (fps) SetShown(fps->driving ? fps->canvasdriving.get() : fps->cf2obj.get(), shown);
}

// Both sets are written, because the panel may have hidden the driving buttons and the other set
// must not show beside them.
void Final::ShowOnlyCurrentControls() const {
    SetCurrentControlsShown(true);
    if (fps) SetShown(fps->driving ? fps->cf2obj.get() : fps->canvasdriving.get(), false);
}

void Final::SetButtonUsable(bool usable) const {
    if (buttonobj) buttonobj->SetInteractable(usable);
}

void Final::SetWatchButtonShown(bool shown) const {
    SetShown(losebuttonwatch.get(), shown);
}

void Final::ResetCars() const {
    if (!director_) return;
    // Pointers to the links avoid copying them, and a car that is not linked is skipped.
    for (const Ref<ExplosiveObject>* car : {&director_->buggy, &director_->sedan, &director_->suv,
                                            &director_->classic, &director_->hummer, &director_->sport})
        if (*car) (*car)->resetcar();
}

void Final::Hide() {
    gameObject()->SetActive(false);
}
