/*
 * Runs two scenes with one component: a title screen that waits for button presses, and an
 * unattended story sequence that ends by loading the city. Start tells them apart by `menuinit`
 * and by which references are set, and SetShown, SetLabel and SetEnabledOn skip an unset reference
 * instead of failing. The stored progress keys link the scenes: they choose the title's campaign
 * line and the scene that play loads, and reset rewrites them. Texts live in tables with one entry
 * per language, and the story sequence walks its tables by index with a timed wait after each
 * step.
 */
#include "game/campaign/breaking.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Culture.h"
#include "engine/services/Cursor.h"
#include "engine/services/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/StoreKeys.h"
#include "game/campaign/CampaignTexts.h"
#include "game/campaign/StoreLinks.h"

REGISTER_COMPONENT(breaking, Behaviour) {
    FIELDS(menuinit, playbutton, resetbutton, loadingtext, loadingtexttext, rules, norules, play1, resettext,
           rate, more, playtext, intro, introtext, logo, logo2, breakingtext, camera1, camera2, camera3,
           policestar, game);
    METHODS(playgame, resetgame, openrules, closerules, Rate, More, breakingstart, levelmodes);
}

namespace {

constexpr const char* kIntroScene = "intro";
constexpr const char* kCityScene = "sandbox";
constexpr const char* kNumberCulture = "es-ES";

constexpr float kStoryPanelTime = 8.0f;
constexpr float kNewsOpeningTime = 5.0f;
constexpr float kNewsShotTime = 10.0f;
constexpr float kLoadingTime = 1.0f;
constexpr int kLogo2Panel = 2;  // the story panel that shows the second title image
constexpr int kLogoPanel = 3;   // the one that swaps it for the first

const CampaignText kPlay = {"play", "jouer", "giocare", "abspielen", "jugar", "jogar", "начать играть", "玩"};
const CampaignText kResetMissions = {
    "reset missions",     "réinitialiser les missions", "resettare le missioni", "Missionen zurücksetzen",
    "reiniciar misiones", "redefinir missões",          "перезапустить миссии",  "重置任务"};
const CampaignText kRateGame = {"rate game",     "jeu de taux",  "tasso di gioco", "Spiel bewerten",
                                "puntuar juego", "taxa de jogo", "оценить игру",   "评分游戏"};
const CampaignText kMoreGames = {"more games", "plus de jeux", "più giochi", "mehr Spiele",
                                 "más juegos", "mais jogos",   "больше игр", "更多游戏"};
// The trailing space belongs to the word: ShowCampaignLine appends the number directly, so
// "missione " and 12 give "missione 12".
const CampaignText kMissionWord = {"mission ", "mission ", "missione ", "mission ",
                                   "misión ",  "missão ",  "миссия ",   "任务 "};
const CampaignText kNewGame = {"new game",    "nouveau jeu", "nuovo gioco", "neues Spiel",
                               "nuevo juego", "novo jogo",   "новая игра",  "新游戏"};
const CampaignText kLoading = {"loading",  "chargement", "caricamento", "wird geladen",
                               "cargando", "carregando", "загрузка",    "加载中"};

// Shown in this order, kStoryPanelTime each. breakingstart takes the count from the array, so an
// added panel lengthens the intro by 8 seconds, and one put before the third means that
// kLogo2Panel and kLogoPanel must move too.
const CampaignText kStoryPanels[] = {
    {"-the order-\ncontrol the city", "-l'ordre-\ncontrôle la ville", "-l'ordine-\ncontrolla la città",
     "-der Orden-\nkontrolliert die Stadt", "-la orden-\ncontrola la ciudad", "-a ordem-\ncontrola a cidade",
     "-орден-\nконтролирует город", "-秩序-\n控制着城市"},
    {"they want citizens\nturn into zombies", "ils veulent changer les citoyens\nen zombies",
     "vogliono trasformare i cittadini\nin zombie", "sie wollen die Bürger\nin Zombies verwandeln",
     "quieren convertir a los ciudadanos\nen zombis", "eles querem transformar os cidadãos\nem zumbis",
     "они хотят превратить горожан\nв зомби", "他们想把市民\n变成僵尸"},
    {"you are\n-the sons of anarchy-", "vous êtes\n-les fils de l'anarchie-",
     "voi siete\n-i figli dell'anarchia-", "ihr seid\n-die Söhne der Anarchie-",
     "vosotros sois\n-los hijos de la anarquía-", "vocês são\n-os filhos da anarquia-",
     "вы —\n-сыны анархии-", "你们是\n-无政府之子-"},
    {"fight against\n-the order-", "combattez\n-l'ordre-", "combattete contro\n-l'ordine-",
     "kämpft gegen\n-den Orden-", "lucha contra\n-la orden-", "lute contra\n-a ordem-",
     "сражайтесь против\n-ордена-", "对抗\n-秩序-"},
};

const CampaignText kBreakingNews = {"breaking news", "flash spécial",   "ultime notizie",  "Eilmeldung",
                                    "última hora",   "notícia urgente", "срочные новости", "突发新闻"};

const CampaignText kTickerLines[] = {
    {"the hacker-terrorist called -the doctor- attack the city",
     "le pirate terroriste appelé -le docteur- attaque la ville",
     "l'hacker terrorista chiamato -il dottore- attacca la città",
     "der Hacker-Terrorist namens -der Doktor- greift die Stadt an",
     "el hacker terrorista llamado -el doctor- ataca la ciudad",
     "o hacker terrorista chamado -o doutor- ataca a cidade",
     "хакер-террорист по прозвищу -доктор- атакует город", "名为-医生-的黑客恐怖分子袭击了城市"},
    {"the police track the criminal", "la police traque le criminel", "la polizia segue il criminale",
     "die Polizei verfolgt den Verbrecher", "la policía rastrea al criminal",
     "a polícia rastreia o criminoso", "полиция выслеживает преступника", "警方正在追踪罪犯"},
    {"the order have discovered a new tetanus immunization",
     "l'ordre a découvert un nouveau vaccin contre le tétanos",
     "l'ordine ha scoperto un nuovo vaccino contro il tetano",
     "der Orden hat eine neue Tetanus-Impfung entdeckt",
     "la orden ha descubierto una nueva vacuna contra el tétanos",
     "a ordem descobriu uma nova vacina contra o tétano", "орден открыл новую прививку от столбняка",
     "秩序发现了一种新的破伤风疫苗"},
    {"and we think -the doctor- wants to destroy it", "et nous pensons que -le docteur- veut la détruire",
     "e pensiamo che -il dottore- voglia distruggerlo",
     "und wir glauben, dass -der Doktor- sie zerstören will", "y creemos que -el doctor- quiere destruirla",
     "e achamos que -o doutor- quer destruí-la", "и мы думаем, что -доктор- хочет её уничтожить",
     "我们认为-医生-想要摧毁它"},
};

// The news report's shots: which camera shows while which ticker line runs.
struct NewsShot {
    // Numbered from 1, as Shot compares it; tickerLine counts from 0, as an index into
    // kTickerLines.
    int camera;
    int tickerLine;
};
constexpr NewsShot kNewsShots[] = {{3, 0}, {1, 1}, {2, 2}, {3, 3}};

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetLabel(Text* text, const CampaignText& label) {
    if (text) text->text = CampaignTexts::Pick(label);
}

// Switches one component and leaves the object active, so an object's picture and sound can be
// switched apart. An object without a T is left as it is.
template <typename T>
void SetEnabledOn(GameObject* object, bool enabled) {
    if (!object) return;
    if (T* component = object->GetComponent<T>()) component->SetEnabled(enabled);
}

// A campaign is under way once the city scene has written both progress keys.
bool CampaignUnderWay() {
    // A missing key reads as 0, so a fresh store is no campaign, and neither is one key alone:
    // mission 2 with real mission 0 still counts as a new game.
    return KeyValueStore::GetInt(StoreKeys::kMission) != 0 &&
           KeyValueStore::GetInt(StoreKeys::kRealMission) != 0;
}

}  // namespace

void breaking::Start() {
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    Culture::SetCurrent(kNumberCulture);
    // The city locks the pointer for looking around; the title's buttons need it back.
    if (menuinit) {
        Cursor::SetLockState(CursorLockMode::None);
        Cursor::SetVisible(true);
    }
    if (play1) SetTitleLabels();
    // ShowCampaignLine writes through playtext without a check, so it needs this guard.
    if (playtext) ShowCampaignLine();
    if (!menuinit) StartRoutine("breakingstart", breakingstart());
}

void breaking::SetTitleLabels() {
    SetLabel(play1.get(), kPlay);
    SetLabel(resettext.get(), kResetMissions);
    SetLabel(rate.get(), kRateGame);
    SetLabel(more.get(), kMoreGames);
}

void breaking::ShowCampaignLine() {
    // The number shown is kRealMission; kMission only helps decide whether a campaign runs. With 3
    // and 7 stored, the line reads "mission 7".
    playtext->text = CampaignUnderWay() ? CampaignTexts::Pick(kMissionWord) +
                                              std::to_string(KeyValueStore::GetInt(StoreKeys::kRealMission))
                                        : CampaignTexts::Pick(kNewGame);
}

void breaking::playgame() {
    SetShown(resetbutton.get(), false);
    ShowLoading();
    SceneManager::LoadScene(CampaignUnderWay() ? kCityScene : kIntroScene);
}

// Only the progress keys start over: money, ammunition, first-aid kits, cars and start points stay, and
// the cleared intro flag replays the first mission's radio introduction.
void breaking::resetgame() {
    KeyValueStore::SetInt(StoreKeys::kIntroSeen, 0);
    // 1, not 0, in both mission keys means a campaign is under way from here on: until the city
    // changes them, the title line reads "mission 1" and play goes straight to the city.
    KeyValueStore::SetInt(StoreKeys::kMission, 1);
    KeyValueStore::SetInt(StoreKeys::kRealMission, 1);
    KeyValueStore::SetInt(StoreKeys::kOutbreak, 1);
    KeyValueStore::SetInt(StoreKeys::kExtraNpc, 1);
    KeyValueStore::SetInt(StoreKeys::kInfested, 1);
    SetShown(playbutton.get(), false);
    ShowLoading();
    // Named outright, since playgame's choice would now pick the city and skip the story.
    SceneManager::LoadScene(kIntroScene);
}

void breaking::ShowLoading() {
    SetShown(loadingtext.get(), true);
    SetLabel(loadingtexttext.get(), kLoading);
}

void breaking::openrules() {
    SetShown(norules.get(), false);
    SetShown(rules.get(), true);
}

void breaking::closerules() {
    SetShown(rules.get(), false);
    SetShown(norules.get(), true);
}

// The result is dropped: a link that cannot be opened leaves a warning in the log and the title as
// it was.
void breaking::Rate() {
    StoreLinks::Open(StoreLinks::kRate);
}

void breaking::More() {
    StoreLinks::Open(StoreLinks::kMore);
}

// Runs 78 seconds of game time: four panels of 8, an opening of 5, four shots of 10 and 1 for the
// loading notice. So the panels change at 8, 16 and 24, the news starts at 32, the shots at 37,
// 47, 57 and 67, and the city loads at 78. With the time scale at 0 the waits do not end.
Routine breaking::breakingstart() {
    for (int panel = 0; panel < static_cast<int>(std::size(kStoryPanels)); ++panel) {
        if (panel == kLogo2Panel) SetShown(logo2.get(), true);
        // Panel 3, at 24 seconds, must hide the second title image itself, since nothing later
        // does; the first one stays until StartNewsReport.
        if (panel == kLogoPanel) {
            SetShown(logo2.get(), false);
            SetShown(logo.get(), true);
        }
        SetIntroText(panel);
        co_await WaitForSeconds(kStoryPanelTime);
    }
    StartNewsReport();
    co_await WaitForSeconds(kNewsOpeningTime);
    for (const NewsShot& shot : kNewsShots) {
        Shot(shot.camera);
        SetTicker(shot.tickerLine);
        co_await WaitForSeconds(kNewsShotTime);
    }
    SetLabel(breakingtext.get(), kLoading);
    co_await WaitForSeconds(kLoadingTime);
    SceneManager::LoadScene(kCityScene);
}

void breaking::SetIntroText(int line) {
    SetLabel(introtext.get(), kStoryPanels[line]);
}

// Hands the screen from story to news. The policestar object changes its part: its sound stops and
// its picture appears, which is why components are switched here and not the object. The logo is
// still up from the last panel and has to go together with the intro object. Cameras stay
// untouched until the first Shot, 5 seconds later.
void breaking::StartNewsReport() {
    SetEnabledOn<AudioSource>(policestar.get(), false);
    SetShown(logo.get(), false);
    SetShown(intro.get(), false);
    SetEnabledOn<Image>(policestar.get(), true);
    SetEnabledOn<AudioSource>(game.get(), true);
    SetEnabledOn<Image>(game.get(), true);
    SetEnabledOn<Image>(gameObject(), true);
    SetLabel(breakingtext.get(), kBreakingNews);
}

void breaking::Shot(int camera) {
    // Each camera is set on every call, so 1 to 3 leaves exactly one shown and any other number
    // leaves none.
    SetShown(camera1.get(), camera == 1);
    SetShown(camera2.get(), camera == 2);
    SetShown(camera3.get(), camera == 3);
}

void breaking::SetTicker(int line) {
    SetLabel(breakingtext.get(), kTickerLines[line]);
}

// The level modes start at their own main menu.
void breaking::levelmodes() {
    SceneManager::LoadScene("Main");
}
