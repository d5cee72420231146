#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

class Transform;

namespace showroom {

// What every show handler does alike: gather the models from their containers, step the shown one with
// the A/D keys or the on-screen buttons, and set the wheels of vehicles spinning.
class ShowSelection {
  public:
    using List = std::vector<Ref<::Transform>>;

    // Appends the direct children of each container, in container order and then child order.
    static void Collect(const std::vector<::Transform*>& containers, List& models);
    // One selection step: A or `toLeft` moves one place back, then D or `toRight` one place on (both in
    // one frame cancel out), wrapping round the list; the flags are cleared and exactly the model at the
    // index is shown.
    static void Step(int& index, bool& toLeft, bool& toRight, const List& models);
    // Depth-first: the transform itself when its name matches exactly, else the first match among its
    // children in order, else none.
    static ::Transform* GetTransformInChildsByName(::Transform* mainTransform, const std::string& name);
    // Gives the named wheel a spinner, and sets the first spinner on that object turning.
    static void AddRotatorToWheelByName(::Transform* vehicleTransform, const std::string& name);
    // The four wheels of every vehicle, in the order the handlers spin them.
    static void SpinWheels(const List& vehicles);
};

}  // namespace showroom
