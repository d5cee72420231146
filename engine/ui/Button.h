#pragma once

#include <functional>
#include <vector>

#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

// A canvas button: a click (press and release over it) while it is active and
// interactable fires the listeners written in the scene (`onClick`), then the
// ones added by code.
class Button : public Selectable {
  public:
    std::vector<PersistentCall> onClick;

    void AddClickListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllClickListeners() { listeners_.clear(); }
    // Fires the click as if the player had clicked (when active and interactable).
    void Press();

    void OnPointerClick(const PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Button>& type);

  private:
    std::vector<std::function<void()>> listeners_;
};
