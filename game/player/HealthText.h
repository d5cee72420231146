#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

class DinosaurCount;

// Health line of the heads-up display with the first-aid and grenade counts.
class HealthText : public Behaviour {
  public:
    float healthGui = 0.0f;
    float oldHealthGui = -512.0f;
    bool showNegativeHP = true;
    Ref<Text> TextComponent;
    Ref<Text> Textaid;
    Ref<Text> TextComponentgrenade;
    Ref<DinosaurCount> dino;
    float oldWidth = 0.0f;
    Color textColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    float horizontalOffset = 0.0425f;
    float verticalOffset = 0.075f;
    float fontScale = 0.032f;

    void Start() override;
    void Update() override;
    // Refreshes the first-aid count from the persistent "firstaid".
    void updateaid();
    // Refreshes the grenade count from the registry's grenade weapon, then the first-aid count.
    void update2();
};
