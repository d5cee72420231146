#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Button;
class Canvas;
class GameObject;
class Material;
class Text;
class VCXCarControllerV2;

// Building blocks for the small test and showroom scenes made in code: plain painted shapes and a screen
// canvas with labels and buttons.
class PeripheryScenery {
  public:
    // One material per colour name, made once per world.
    static Material* Paint(const std::string& name, const Color& color);
    // A primitive ("Cube", "Sphere", "Cylinder", "Capsule") scaled to `size`; `solid` gives it a collider.
    static GameObject* Shape(const std::string& name, GameObject* parent, const char* primitive,
                             const Vector3& localPosition, const Vector3& size, const Color& color,
                             bool solid = false);
    // A flat slab with its top at `topHeight`, solid.
    static GameObject* Floor(const std::string& name, float width, float length, float topHeight,
                             const Color& color);
    // A drivable player-family car: a 1.5 t body on the shared running gear, a painted body and four
    // visible tyres, at `position` turned `yaw` degrees.
    static VCXCarControllerV2* PlayerFamilyCar(const std::string& name, const Vector3& position, float yaw,
                                               const Color& paint);
    // The scene's one skid-mark mesh, which the cars' wheels find when they start.
    static GameObject* Skidmarks();
    static Canvas* ScreenCanvas(const std::string& name, int sortingOrder = 30);
    // Anchored at `anchor` of the screen (0..1 from the bottom left), centred at `offset` from it.
    static Text* Label(Canvas* canvas, const std::string& name, const std::string& text,
                       const Vector2& anchor, const Vector2& offset, const Vector2& size, int fontSize = 18);
    static Button* ScreenButton(Canvas* canvas, const std::string& label, const Vector2& anchor,
                                const Vector2& offset, const Vector2& size, std::function<void()> onClick);
};
