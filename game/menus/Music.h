#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// The music object kept across scene loads. Its object carries the music's audio source; the
// menus and the loading scene switch that source on and off.
class Music : public ::Behaviour {
  public:
    static inline Ref<::GameObject> music;

    void Awake() override;

    // Opens the game's store page.
    void Rate();
    // The level-end hook of the result panels; there is no interstitial advert.
    void ShowInterstitial();
};
