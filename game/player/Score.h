#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Score pop-up of the level modes: each time it is switched on it faces the camera, shows "+N" and pays N
// into the level score, the score currency and the reserve of the weapon taken into the level.
class Score : public Behaviour {
  public:
    int score = 0;
    int weapon = 0;

    void OnEnable() override;

    // The payment both pop-ups make on activation: faces `popup` to the main camera, writes `text` into its
    // world text, adds `amount` to the level weapon's reserve, to "GoldLevel" and to "Gold", and refreshes
    // the score line. Returns the weapon slot it paid into (-1: none).
    static int Pay(Behaviour& popup, const std::string& text, int amount);
    // The level menu stores the chosen firearm as 2 (pistol) … 7 (sniper rifle); the firearms sit in the
    // slots one higher (3 … 8), so the stored value is mapped before it picks a slot.
    static int SlotOfStoredWeapon(int stored);
    // Reserve after a reward: 1000 or more reads 999, and never more than the weapon's own maximum.
    static int RewardedAmmo(int ammo, int reward, int maxAmmo);
};
