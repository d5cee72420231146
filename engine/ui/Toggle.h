#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

class Graphic;

// An on/off canvas control: a click flips `isOn`; `graphic` (the check mark)
// shows only while on; listeners get the new value.
class Toggle : public Selectable {
  public:
    Ref<Graphic> graphic;
    std::vector<PersistentCall> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the value; listeners hear of a change unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    void AddValueChangedListener(std::function<void(bool)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void RemoveAllValueChangedListeners() { listeners_.clear(); }

    void OnEnable() override;
    void OnPointerClick(const PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Toggle>& type);

  private:
    void ShowGraphic();
    bool isOn_ = true;
    std::vector<std::function<void(bool)>> listeners_;
};
