/*
 * Holds the counters, the values last drawn and the layout fractions from which the wave counter's
 * line is redrawn on a change.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class GUIText;

// The wave counter's screen text.
class WaveText : public ::Behaviour {
  public:
    int waveGui = 0;
    // The kill count shown.
    int waveGui2 = 0;
    int waveGui3 = 0;
    int waveGui4 = 0;
    int waveGui5 = 0;
    // Starting at -512, which differs from the counters' initial 0, makes the first Update with a
    // text component draw.
    int oldWave = -512;
    int oldWave2 = -512;
    int oldWave3 = -512;
    int oldWave4 = -512;
    int oldWave5 = -512;
    Color textColor;
    float horizontalOffset = 0.95f;
    float verticalOffset = 0.075f;
    float horizontalOffsetAmt = 0.78f;
    float verticalOffsetAmt = 0.1f;
    float fontScale = 0.032f;
    Ref<::GUIText> guiTextComponent;
    int oldWidth = 0;
    bool robot = false;
    bool alien = false;

    void Start() override;
    void Update() override;

  private:
    bool shownValuesChanged() const;
};
