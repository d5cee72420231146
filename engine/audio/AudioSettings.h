#pragma once

// The mixer's clock and format. dspTime counts the samples the mixer has
// produced, so it runs on while the time scale is 0 and scheduled sounds
// start on exact samples.
class AudioSettings {
  public:
    static double dspTime();
    static int outputSampleRate();
};
