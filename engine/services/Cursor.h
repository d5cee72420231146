#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

class Texture2D;

enum class CursorLockMode { None, Locked, Confined };
enum class CursorMode { Auto, ForceSoftware };

// The mouse pointer: locked (hidden and held in the window centre, the mouse
// axes keep reporting motion), confined, visible, and an optional image. The
// platform applies the state once a frame; headless runs only keep it.
class Cursor {
  public:
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    static bool visible();
    static void SetVisible(bool visible);

    // A null texture brings the system arrow back. The renderer turns the
    // texture into a pointer image; the texture must outlive its use here.
    static void SetCursor(Texture2D* texture, const Vector2& hotspot, CursorMode mode = CursorMode::Auto);
    static Texture2D* texture();
    static const Vector2& hotspot();
    // Bumped on every SetCursor so the platform knows to rebuild the image.
    static uint64_t imageVersion();

    static void Reset();
};
