/*
 * Turns a text identifier into the wording for the language in use, by a lookup in a constant
 * table built into the program. The identifier's numeric value picks the row, and the column comes
 * from CampaignTexts, so this code keeps no language setting of its own and follows the column
 * order set there. The table has internal linkage, and callers reach it through the single lookup
 * function, which hands back a string of their own. Nothing is loaded or initialised first, and
 * there is no mutable state. Rows and columns are matched purely by position, so the identifiers,
 * the language order and the table have to change together.
 */
#include "game/campaign/MissionTexts.h"

#include <array>

#include "game/campaign/CampaignTexts.h"

namespace {

// Columns in the campaign's language order (see CampaignText); the first is also the fallback.
using Row = std::array<const char*, std::tuple_size_v<CampaignText>>;

// Rows must stand in the order of the Id enumerators, because the name above each row is only a
// comment and is not checked. Adjacent literals join into one string, so a long text may span
// several lines, but a comma lost between two languages also joins them: the later columns shift
// left and the last becomes a null pointer, with no compile error. Spaces at the ends belong to
// the text, as in "Kill " and " money", which are made to be joined to other words. The \n in
// objectives is a line break to keep when translating.
constexpr Row kTexts[] = {
    // IntroRadio
    {"Hello doctor, -the order- is using his vaccines to infect the population with a experimental virus and "
     "turn them into zombies.",
     "Bonjour docteur, -l'ordre- utilise ses vaccins pour infecter la population avec un virus "
     "exp\u00e9rimental "
     "et la transformer en zombies.",
     "Ciao dottore, -l'ordine- usa i suoi vaccini per infettare la popolazione con un virus sperimentale e "
     "trasformarla in zombi.",
     "Hallo Doktor, - der Befehl - benutzt seine Impfstoffe, um die Bev\u00f6lkerung mit einem "
     "experimentellen "
     "Virus zu infizieren und sie in Zombies zu verwandeln.",
     "Hola doctor, -la orden- est\u00e1 usando sus vacunas para infectar a la poblaci\u00f3n con un virus "
     "experimental y convertirla en zombis.",
     "Ol\u00e1 doutor, -a ordem- est\u00e1 usando suas vacinas para infectar a popula\u00e7\u00e3o com um "
     "v\u00edrus experimental e transform\u00e1-la em zumbis.",
     "\u0417\u0434\u0440\u0430\u0432\u0441\u0442\u0432\u0443\u0439\u0442\u0435, "
     "\u0434\u043e\u043a\u0442\u043e\u0440, "
     "-\u043a\u043e\u043c\u0430\u043d\u0434\u0430- \u0437\u0430\u0440\u0430\u0436\u0430\u0435\u0442 "
     "\u043d\u0430\u0441\u0435\u043b\u0435\u043d\u0438\u0435 \u044d\u043a\u0441\u043f\u0435\u0440\u0438\u043c"
     "\u0435\u043d\u0442\u0430\u043b\u044c\u043d\u044b\u043c \u0432\u0438\u0440\u0443\u0441\u043e\u043c "
     "\u0447\u0435\u0440\u0435\u0437 \u0441\u0432\u043e\u0438 \u0432\u0430\u043a\u0446\u0438\u043d\u044b "
     "\u0438 \u043f\u0440\u0435\u0432\u0440\u0430\u0449\u0430\u0435\u0442 \u043b\u044e\u0434\u0435\u0439 "
     "\u0432 \u0437\u043e\u043c\u0431\u0438.",
     "\u4f60\u597d\u533b\u751f\uff0c-\u547d\u4ee4-"
     "\u6b63\u5728\u7528\u4ed6\u7684\u75ab\u82d7\u8ba9\u4eba\u4eec"
     "\u611f\u67d3\u5b9e\u9a8c\u75c5\u6bd2\uff0c\u628a\u4ed6\u4eec\u53d8\u6210\u50f5\u5c38\u3002"},
    // BuyCarRadio
    {"you can buy a car or ride on taxi.", "tu peux acheter une voiture ou prendre un taxi.",
     "puoi comprare un'auto o prendere un taxi.", "du kannst ein Auto kaufen oder Taxi fahren.",
     "puedes comprar un coche o ir en taxi.", "voc\u00ea pode comprar um carro ou andar de t\u00e1xi.",
     "\u0442\u044b \u043c\u043e\u0436\u0435\u0448\u044c \u043a\u0443\u043f\u0438\u0442\u044c "
     "\u043c\u0430\u0448\u0438\u043d\u0443 \u0438\u043b\u0438 \u0435\u0445\u0430\u0442\u044c \u043d\u0430 "
     "\u0442\u0430\u043a\u0441\u0438.",
     "\u4f60\u53ef\u4ee5\u4e70\u8f66\u6216\u8005\u5750\u51fa\u79df\u8f66\u3002"},
    // VaccineTruckRadio
    {"I found a vaccine truck. I send you the coordinates.",
     "J'ai trouv\u00e9 un camion de vaccins. Je t'envoie les coordonn\u00e9es.",
     "Ho trovato un camion di vaccini. Ti mando le coordinate.",
     "Ich habe einen Impfstoff-Lastwagen gefunden. Ich schicke dir die Koordinaten.",
     "Encontr\u00e9 un cami\u00f3n de vacunas. Te env\u00edo las coordenadas.",
     "Encontrei um caminh\u00e3o de vacinas. Envio-te as coordenadas.",
     "\u042f \u043d\u0430\u0448\u0435\u043b \u0433\u0440\u0443\u0437\u043e\u0432\u0438\u043a \u0441 "
     "\u0432\u0430\u043a\u0446\u0438\u043d\u0430\u043c\u0438. \u041f\u043e\u0441\u044b\u043b\u0430\u044e "
     "\u043a\u043e\u043e\u0440\u0434\u0438\u043d\u0430\u0442\u044b.",
     "\u6211\u627e\u5230\u4e86\u4e00\u8f86\u75ab\u82d7\u5361\u8f66\u3002\u6211\u628a\u5750\u6807\u53d1\u7ed9"
     "\u4f60\u3002"},
    // GoldRadio
    {"We have detected a cargo of gold. You have to steal it.",
     "Nous avons d\u00e9tect\u00e9 une cargaison d'or. Tu dois la voler.",
     "Abbiamo rilevato un carico d'oro. Devi rubarlo.",
     "Wir haben eine Goldladung entdeckt. Du musst sie stehlen.",
     "Hemos detectado un cargamento de oro. Tienes que robarlo.",
     "Detectamos uma carga de ouro. Voc\u00ea tem que roub\u00e1-la.",
     "\u041c\u044b \u043e\u0431\u043d\u0430\u0440\u0443\u0436\u0438\u043b\u0438 \u0433\u0440\u0443\u0437 "
     "\u0437\u043e\u043b\u043e\u0442\u0430. \u0422\u044b \u0434\u043e\u043b\u0436\u0435\u043d "
     "\u0435\u0433\u043e "
     "\u0443\u043a\u0440\u0430\u0441\u0442\u044c.",
     "\u6211\u4eec\u53d1\u73b0\u4e86\u4e00\u6279\u9ec4\u91d1\u3002\u4f60\u5fc5\u987b\u5077\u8d70\u5b83"
     "\u3002"},
    // BossRadio
    {"I see a boss of - the order - at the top of a building.",
     "Je vois un chef de -l'ordre- en haut d'un immeuble.",
     "Vedo un capo de -l'ordine- in cima a un edificio.",
     "Ich sehe einen Boss von - dem Befehl - auf einem Geb\u00e4ude.",
     "Veo un jefe de -la orden- en lo alto de un edificio.",
     "Vejo um chefe de -a ordem- no alto de um pr\u00e9dio.",
     "\u042f \u0432\u0438\u0436\u0443 \u0431\u043e\u0441\u0441\u0430 "
     "-\u043a\u043e\u043c\u0430\u043d\u0434\u044b- "
     "\u043d\u0430 \u043a\u0440\u044b\u0448\u0435 \u0437\u0434\u0430\u043d\u0438\u044f.",
     "\u6211\u770b\u5230-\u547d\u4ee4-"
     "\u7684\u4e00\u4e2a\u5934\u76ee\u5728\u4e00\u680b\u697c\u9876\u4e0a\u3002"},
    // PrisonersRadio
    {"we have to free our brother prisoners before they are executed.",
     "nous devons lib\u00e9rer nos fr\u00e8res prisonniers avant qu'ils ne soient ex\u00e9cut\u00e9s.",
     "dobbiamo liberare i nostri fratelli prigionieri prima che vengano giustiziati.",
     "wir m\u00fcssen unsere gefangenen Br\u00fcder befreien, bevor sie hingerichtet werden.",
     "tenemos que liberar a nuestros hermanos prisioneros antes de que los ejecuten.",
     "temos que libertar nossos irm\u00e3os prisioneiros antes que sejam executados.",
     "\u043c\u044b \u0434\u043e\u043b\u0436\u043d\u044b "
     "\u043e\u0441\u0432\u043e\u0431\u043e\u0434\u0438\u0442\u044c "
     "\u043d\u0430\u0448\u0438\u0445 \u0431\u0440\u0430\u0442\u044c\u0435\u0432 \u0434\u043e "
     "\u043a\u0430\u0437"
     "\u043d\u0438.",
     "\u6211\u4eec\u5fc5\u987b\u5728\u6211\u4eec\u7684\u5144\u5f1f\u88ab\u5904\u51b3\u4e4b\u524d\u89e3\u6551"
     "\u4ed6"
     "\u4eec\u3002"},
    // OutbreakRadio
    {"-The order- has released one of his experiments to eliminate you.",
     "-L'ordre- a l\u00e2ch\u00e9 une de ses exp\u00e9riences pour t'\u00e9liminer.",
     "-L'ordine- ha liberato uno dei suoi esperimenti per eliminarti.",
     "- Der Befehl - hat eines seiner Experimente freigelassen, um dich zu vernichten.",
     "-La orden- ha liberado uno de sus experimentos para eliminarte.",
     "-A ordem- libertou uma de suas experi\u00eancias para te eliminar.",
     "-\u041a\u043e\u043c\u0430\u043d\u0434\u0430- \u0432\u044b\u043f\u0443\u0441\u0442\u0438\u043b\u0430 "
     "\u043e\u0434\u0438\u043d \u0438\u0437 \u0441\u0432\u043e\u0438\u0445 "
     "\u044d\u043a\u0441\u043f\u0435\u0440"
     "\u0438\u043c\u0435\u043d\u0442\u043e\u0432, \u0447\u0442\u043e\u0431\u044b "
     "\u0443\u043d\u0438\u0447\u0442"
     "\u043e\u0436\u0438\u0442\u044c \u0442\u0435\u0431\u044f.",
     "-\u547d\u4ee4-"
     "\u91ca\u653e\u4e86\u4ed6\u7684\u4e00\u4e2a\u5b9e\u9a8c\u54c1\u6765\u6d88\u706d\u4f60\u3002"},
    // OrderComingRadio
    {"-the order- go to your position", "-L'ordre- va \u00e0 ta position",
     "-l'ordine- va nella tua posizione", "- den Befehl - geht zu deiner Position",
     "-la orden- va a tu posici\u00f3n", "-a ordem- vai para a sua posi\u00e7\u00e3o",
     "-\u043a\u043e\u043c\u0430\u043d\u0434\u0430- \u0438\u0434\u0435\u0442 \u043d\u0430 "
     "\u0432\u0430\u0448\u0443 "
     "\u043f\u043e\u0437\u0438\u0446\u0438\u044e",
     "-\u547d\u4ee4-\u4ed6\u53bb\u4f60\u7684\u4f4d\u7f6e"},
    // OrderAndPoliceComingRadio
    {"-the order- and the police go to your position", "-L'ordre- et la police vont \u00e0 ta position",
     "-l'ordine- e la polizia vanno nella tua posizione",
     "- den Befehl - und die Polizei gehen zu deiner Position",
     "-la orden- y la polic\u00eda van a tu posici\u00f3n",
     "-a ordem- e a pol\u00edcia v\u00e3o para a sua posi\u00e7\u00e3o",
     "-\u043a\u043e\u043c\u0430\u043d\u0434\u0430- \u0438 \u043f\u043e\u043b\u0438\u0446\u0438\u044f "
     "\u0438\u0434\u0443\u0442 \u043d\u0430 \u0432\u0430\u0448\u0443 "
     "\u043f\u043e\u0437\u0438\u0446\u0438\u044e",
     "-\u547d\u4ee4-\u548c\u8b66\u5bdf\u53bb\u4f60\u7684\u4f4d\u7f6e"},
    // DestroyTruckObjective
    {"Find and destroy\nthe order's vaccines truck",
     "Trouve et d\u00e9truis\nle camion de vaccins de l'ordre",
     "Trova e distruggi\nil camion dei vaccini dell'ordine",
     "Finde und zerst\u00f6re\nden Impfstoff-Lastwagen des Befehls",
     "Encuentra y destruye\nel cami\u00f3n de vacunas de la orden",
     "Encontre e destrua\no caminh\u00e3o de vacinas da ordem",
     "\u041d\u0430\u0439\u0434\u0438 \u0438 "
     "\u0443\u043d\u0438\u0447\u0442\u043e\u0436\u044c\n\u0433\u0440\u0443"
     "\u0437\u043e\u0432\u0438\u043a \u0441 \u0432\u0430\u043a\u0446\u0438\u043d\u0430\u043c\u0438",
     "\u627e\u5230\u5e76\u6467\u6bc1\n\u547d\u4ee4\u7684\u75ab\u82d7\u5361\u8f66"},
    // FindGoldObjective
    {"Find and drive\nthe order's truck with Gold", "Trouve et conduis\nle camion d'or de l'ordre",
     "Trova e guida\nil camion d'oro dell'ordine", "Finde und fahre\nden Goldlaster des Befehls",
     "Encuentra y conduce\nel cami\u00f3n con oro de la orden",
     "Encontre e dirija\no caminh\u00e3o com ouro da ordem",
     "\u041d\u0430\u0439\u0434\u0438 \u0438 "
     "\u0443\u0433\u043e\u043d\u0438\n\u0433\u0440\u0443\u0437\u043e\u0432"
     "\u0438\u043a \u0441 \u0437\u043e\u043b\u043e\u0442\u043e\u043c",
     "\u627e\u5230\u5e76\u5f00\u8d70\n\u547d\u4ee4\u7684\u9ec4\u91d1\u5361\u8f66"},
    // HideGoldObjective
    {"go to the point to hide\nthe truck with gold", "va au point pour cacher\nle camion d'or",
     "vai al punto per nascondere\nil camion d'oro", "fahre zum Versteck\nf\u00fcr den Goldlaster",
     "ve al punto para esconder\nel cami\u00f3n con oro",
     "v\u00e1 ao ponto para esconder\no caminh\u00e3o com ouro",
     "\u0435\u0434\u044c \u043a \u0442\u043e\u0447\u043a\u0435, \u0447\u0442\u043e\u0431\u044b "
     "\u0441\u043f\u0440\u044f\u0442\u0430\u0442\u044c\n\u0433\u0440\u0443\u0437\u043e\u0432\u0438\u043a",
     "\u53bb\u85cf\u8eab\u70b9\n\u85cf\u597d\u9ec4\u91d1\u5361\u8f66"},
    // KillBossObjective
    {"kill a boss of - the order -", "tue un chef de -l'ordre-", "uccidi un capo de -l'ordine-",
     "t\u00f6te einen Boss von - dem Befehl -", "mata a un jefe de -la orden-", "mate um chefe de -a ordem-",
     "\u0443\u0431\u0435\u0439 \u0431\u043e\u0441\u0441\u0430 -\u043a\u043e\u043c\u0430\u043d\u0434\u044b-",
     "\u6740\u6b7b-\u547d\u4ee4-\u7684\u4e00\u4e2a\u5934\u76ee"},
    // FindPrisonersObjective
    {"Find the car with\nthe Prisoners and drive it", "Trouve la voiture avec\nles prisonniers et conduis-la",
     "Trova l'auto con\ni prigionieri e guidala", "Finde das Auto mit\nden Gefangenen und fahre es",
     "Encuentra el coche con\nlos prisioneros y cond\u00facelo",
     "Encontre o carro com\nos prisioneiros e dirija-o",
     "\u041d\u0430\u0439\u0434\u0438 \u043c\u0430\u0448\u0438\u043d\u0443 \u0441\n\u043f\u043b\u0435\u043d"
     "\u043d\u044b\u043c\u0438 \u0438 \u0443\u0435\u0437\u0436\u0430\u0439 \u043d\u0430 \u043d\u0435\u0439",
     "\u627e\u5230\u8f7d\u6709\n\u56da\u72af\u7684\u8f66\u5e76\u5f00\u8d70"},
    // RescuePrisonersObjective
    {"Go to extraction point\nfor rescue the prisoners",
     "Va au point d'extraction\npour sauver les prisonniers",
     "Vai al punto di estrazione\nper salvare i prigionieri",
     "Fahre zum Abholpunkt\nund rette die Gefangenen",
     "Ve al punto de extracci\u00f3n\npara rescatar a los prisioneros",
     "V\u00e1 ao ponto de extra\u00e7\u00e3o\npara resgatar os prisioneiros",
     "\u0415\u0434\u044c \u043a \u0442\u043e\u0447\u043a\u0435 "
     "\u044d\u0432\u0430\u043a\u0443\u0430\u0446\u0438"
     "\u0438\n\u0438 \u0441\u043f\u0430\u0441\u0438 \u043f\u043b\u0435\u043d\u043d\u044b\u0445",
     "\u53bb\u64a4\u79bb\u70b9\n\u89e3\u6551\u56da\u72af"},
    // DistanceWord
    {"Distance: ", "Distance: ", "Distanza: ", "Entfernung: ", "Distancia: ", "Dist\u00e2ncia: ",
     "\u0420\u0430\u0441\u0441\u0442\u043e\u044f\u043d\u0438\u0435: ", "\u8ddd\u79bb: "},
    // ObjectiveWord
    {"Objective:", "Objectif:", "Obiettivo:", "Ziel:", "Objetivo:", "Objetivo:",
     "\u0417\u0430\u0434\u0430\u0447\u0430:", "\u76ee\u6807:"},
    // KillWord
    {"Kill ", "Tue ", "Uccidi ", "T\u00f6te ", "Mata ", "Mate ", "\u0423\u0431\u0435\u0439 ",
     "\u6740\u6b7b "},
    // InfestedWord
    {"City Infested: ", "Ville infest\u00e9e: ", "Citt\u00e0 infestata: ", "Stadt verseucht: ",
     "Ciudad infestada: ", "Cidade infestada: ",
     "\u0413\u043e\u0440\u043e\u0434 \u0437\u0430\u0440\u0430\u0436\u0435\u043d: ",
     "\u57ce\u5e02\u51fa\u6ca1: "},
    // MissionWord
    {"mission: ", "mission: ", "missione: ", "mission: ", "misi\u00f3n: ", "miss\u00e3o: ",
     "\u043c\u0438\u0441\u0441\u0438\u044f: ", "\u4efb\u52a1: "},
    // MoneyWord
    {"money: ", "argent: ", "i soldi: ", "Geld: ", "dinero: ", "dinheiro: ",
     "\u0414\u0435\u043d\u044c\u0433\u0438: ", "\u94b1: "},
    // BonusSuffix
    {" money", " argent", " i soldi", " Geld", " dinero", " dinheiro",
     " \u0414\u0435\u043d\u044c\u0433\u0438", " \u94b1"},
};
// Stops the build when an Id is added without a row, or a row without an Id. It relies on Count
// being the last enumerator and on the values running from zero without gaps, which makes Count
// equal to the number of real texts: with the 22 rows here, Count has to be 22 and the valid
// indices are 0 to 21. Only the number of rows is compared. Two swapped rows, or an Id inserted in
// one place and its row in another, still compile and show the wrong text, as does a row with too
// few languages.
static_assert(std::size(kTexts) == static_cast<size_t>(MissionTexts::Id::Count), "one row per text");

}  // namespace

// The language is asked for again on each call and nothing is cached here, so a change in the
// index shows in the next call, while strings already returned keep their old wording. A caller
// that holds on to a text has to fetch it again to follow such a change. The result is a fresh
// std::string copied from the literal, so the caller may append a number or a name to it without
// touching the table. The id must name a real text: Count is only the number of rows and has none
// of its own.
std::string MissionTexts::Get(Id id) {
    return kTexts[static_cast<size_t>(id)][CampaignTexts::LanguageIndex()];
}
