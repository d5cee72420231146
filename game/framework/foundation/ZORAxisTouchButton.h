/*
 * Declares a button that holds its axis by shared pointer, so several buttons can work on the same
 * axis object.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/foundation/ZORVirtualAxis.h"

// On-screen button that drives one side of a virtual axis.
class ZORAxisTouchButton : public ::Behaviour {
  public:
    std::string axisName = "Horizontal";
    // The value a press pulls the axis towards; a button for the opposite side would use -1.
    float axisValue = 1.0f;
    float responseSpeed = 3.0f;
    float returnToCentreSpeed = 3.0f;
    Ref<::ZORAxisTouchButton> m_PairedWith;
    // Empty until OnEnable has looked up or created the axis.
    std::shared_ptr<::ZORVirtualAxis> m_Axis;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

  private:
    void FindPairedButton();
};
