#pragma once

#include <string>

// The campaign's radio, objective and heads-up words in the eight languages the campaign speaks. Each
// text is looked up again every time it is shown, so a change of system language shows at the next text;
// any language other than the seven translated ones reads English.
class MissionTexts {
  public:
    enum class Id {
        IntroRadio,
        BuyCarRadio,
        VaccineTruckRadio,
        GoldRadio,
        BossRadio,
        PrisonersRadio,
        OutbreakRadio,
        OrderComingRadio,
        OrderAndPoliceComingRadio,
        DestroyTruckObjective,
        FindGoldObjective,
        HideGoldObjective,
        KillBossObjective,
        FindPrisonersObjective,
        RescuePrisonersObjective,
        DistanceWord,
        ObjectiveWord,
        KillWord,
        InfestedWord,
        MissionWord,
        MoneyWord,
        BonusSuffix,
        Count
    };

    // The text in the current system language.
    static std::string Get(Id id);
};
