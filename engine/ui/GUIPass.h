#pragma once

#include "engine/ui/PointerInput.h"

class UIPainter;

// Runs the frame's OnGUI pass: one call per pointer event, then the Repaint.
class GUIPass {
  public:
    static void Run(UIPainter& painter, const PointerSample& previous, const PointerSample& current,
                    float screenHeight);
    // Called by the controls: the painter while repainting, else null.
    static UIPainter* painter();
    // Resets the per-pass state (group stack, layout, hot control on MouseUp).
    static void BeginEvent();
};
