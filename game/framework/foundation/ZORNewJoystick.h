/*
 * Declares a draggable stick whose deflection other code can read from JoystickInput, reaching the
 * stick through a shared static reference.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Image;

// On-screen stick image.
class ZORNewJoystick : public ::Behaviour {
  public:
    // Set again on every Update, so with several sticks the last one updated is the one found
    // here.
    static inline Ref<::ZORNewJoystick> Singleton;

    Vector2 touchZone = Vector2(300.0f, 300.0f);
    bool hideJoystick = false;
    // The stick's deflection.
    Vector2 JoystickInput;
    // World space, unlike originalPosition, which is local to the parent.
    Vector3 startPos;
    Ref<::Image> joystickImage;
    Vector3 originalPosition;
    bool firstTime = true;

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

  private:
    void UpdateJoystickInput();
};
