#pragma once

#include "engine/core/Routine.h"

class Behaviour;
class TrailRenderer;

// Helpers for pooled trail renderers.
class TrailRendererExtensions {
  public:
    // Empties `trail` for one frame, on a routine hosted by `host`, so a re-fired bullet's trail starts
    // at its new position instead of streaking from the old one.
    static void ResetMissingScriptsFinderVariables(::TrailRenderer* trail, ::Behaviour* host);
    static Routine ResetMissingScriptsFinderVariablesTrail(Ref<::TrailRenderer> trail);
};
