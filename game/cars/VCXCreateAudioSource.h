#pragma once

// Sound-source factory of the car family.
class VCXCreateAudioSource {
  public:
};
