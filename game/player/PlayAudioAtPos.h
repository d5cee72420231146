#pragma once

// One-shot positional sounds on the pooled audio players.
class PlayAudioAtPos {
  public:
};
