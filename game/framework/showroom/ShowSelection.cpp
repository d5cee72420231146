/*
 * Holds the logic the show handlers share, without state of its own: callers pass in their list,
 * index and flags. Collect fills the list that Step and SpinWheels later read. The wheel code
 * finds parts by name below each vehicle.
 */
#include "game/framework/showroom/ShowSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "game/framework/showroom/Rotator.h"

namespace showroom {

namespace {

// Degrees per second about the wheel's own x axis.
const Vector3 kWheelSpin(-2000.0f, 0.0f, 0.0f);
// Matched exactly, case included; a vehicle lacking one of these is left without that spinner.
const char* const kWheelNames[] = {"Wheel_back_L", "Wheel_back_R", "Wheel_front_L", "Wheel_front_R"};

}  // namespace

void ShowSelection::Collect(const std::vector<Transform*>& containers, List& models) {
    for (Transform* container : containers) {
        if (!container) continue;
        for (int i = 0; i < container->childCount(); ++i) models.push_back(container->GetChild(i));
    }
}

void ShowSelection::Step(int& index, bool& toLeft, bool& toRight, const List& models) {
    if (Input::GetKeyDown(KeyCode::A) || toLeft) --index;
    if (Input::GetKeyDown(KeyCode::D) || toRight) ++index;
    // Cleared before the empty-list return, so a press is never carried into a later frame.
    toLeft = toRight = false;
    const int count = static_cast<int>(models.size());
    if (count == 0) return;
    // Wrapping waits until both moves are done. With five models, 0 goes to -1 and then 4, while 4
    // goes to 5 and then 0.
    if (index < 0) index = count - 1;
    if (index > count - 1) index = 0;
    for (int i = 0; i < count; ++i)
        if (models[i]) models[i]->gameObject()->SetActive(i == index);
}

Transform* ShowSelection::GetTransformInChildsByName(Transform* mainTransform, const std::string& name) {
    if (!mainTransform) return nullptr;
    if (mainTransform->gameObject()->name() == name) return mainTransform;
    for (int i = 0; i < mainTransform->childCount(); ++i)
        if (Transform* found = GetTransformInChildsByName(mainTransform->GetChild(i), name)) return found;
    return nullptr;
}

void ShowSelection::AddRotatorToWheelByName(Transform* vehicleTransform, const std::string& name) {
    Transform* wheel = GetTransformInChildsByName(vehicleTransform, name);
    if (!wheel) return;
    wheel->gameObject()->AddComponent<Rotator>();
    // The lookup yields the first spinner, which is the new one only if the wheel had none before.
    wheel->gameObject()->GetComponent<Rotator>()->rotationVector = kWheelSpin;
}

void ShowSelection::SpinWheels(const List& vehicles) {
    for (const Ref<Transform>& vehicle : vehicles)
        for (const char* wheel : kWheelNames) AddRotatorToWheelByName(vehicle.get(), wheel);
}

}  // namespace showroom
