/*
 * Stores named axes and buttons and answers every query and setter by looking the name up,
 * creating the entry when it is missing. Objects are shared with the controls that registered
 * them, so a control can write to its axis directly and the next query sees the value. Names
 * registered as having no match in the engine's input are also listed separately.
 */
#include "game/framework/foundation/ZORVirtualInput.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"

REGISTER_STRUCT(ZORVirtualInput) {
    FIELDS(virtualMousePosition, m_AlwaysUseVirtual);
}

namespace {
constexpr float kAxisPositive = 1.0f;
constexpr float kAxisNegative = -1.0f;
}  // namespace

// Smoothed and raw reads give the same value, so the flag has no effect.
float ZORVirtualInput::GetAxis(const std::string& name, bool /*raw*/) {
    return AxisCreatedIfMissing(name).GetValue();
}

bool ZORVirtualInput::GetButton(const std::string& name) {
    return ButtonCreatedIfMissing(name).GetButton();
}

bool ZORVirtualInput::GetButtonDown(const std::string& name) {
    // A button created by this query reports no edge, because its frame numbers start at −5.
    return ButtonCreatedIfMissing(name).GetButtonDown();
}

bool ZORVirtualInput::GetButtonUp(const std::string& name) {
    return ButtonCreatedIfMissing(name).GetButtonUp();
}

void ZORVirtualInput::SetButtonDown(const std::string& name) {
    ButtonCreatedIfMissing(name).Pressed();
}

void ZORVirtualInput::SetButtonUp(const std::string& name) {
    ButtonCreatedIfMissing(name).Released();
}

void ZORVirtualInput::SetAxisPositive(const std::string& name) {
    AxisCreatedIfMissing(name).Update(kAxisPositive);
}

void ZORVirtualInput::SetAxisNegative(const std::string& name) {
    AxisCreatedIfMissing(name).Update(kAxisNegative);
}

void ZORVirtualInput::SetAxisZero(const std::string& name) {
    // The axis stays registered; only its value is cleared.
    AxisCreatedIfMissing(name).Update(0.0f);
}

void ZORVirtualInput::SetAxis(const std::string& name, float value) {
    AxisCreatedIfMissing(name).Update(value);
}

Vector3 ZORVirtualInput::MousePosition() {
    return virtualMousePosition;
}

void ZORVirtualInput::RegisterZORVirtualAxis(std::shared_ptr<::ZORVirtualAxis> axis) {
    // A null axis is ignored, as its name could not be read.
    if (!axis) return;
    if (!axis->matchWithInputManager) m_AlwaysUseVirtual.push_back(axis->name);
    // std::move is only a cast, so the name can still be read for the key. A replaced axis lives
    // on with its other holders, but what they write to it no longer reaches queries by name.
    m_VirtualAxes[axis->name] = std::move(axis);
}

void ZORVirtualInput::RegisterZORVirtualButton(std::shared_ptr<::ZORVirtualButton> button) {
    if (!button) return;
    // Checked before anything is stored, so a refused button leaves no trace in the map or the
    // list, and the earlier one keeps its state.
    if (ButtonExists(button->name)) {
        Debug::LogError("There is already a virtual button named " + button->name + " registered.");
        return;
    }
    if (!button->matchWithInputManager) m_AlwaysUseVirtual.push_back(button->name);
    m_ZORVirtualButtons[button->name] = std::move(button);
}

void ZORVirtualInput::UnRegisterZORVirtualAxis(const std::string& name) {
    // Erasing an unknown name does nothing. Holders of the pointer keep the object alive, but a
    // later query by this name creates a new axis at 0.
    m_VirtualAxes.erase(name);
}

void ZORVirtualInput::UnRegisterZORVirtualButton(const std::string& name) {
    m_ZORVirtualButtons.erase(name);
}

std::shared_ptr<::ZORVirtualAxis> ZORVirtualInput::ZORVirtualAxisReference(const std::string& name) const {
    // Uses find, not the index operator, so asking for an unknown axis returns null without adding
    // an entry.
    auto it = m_VirtualAxes.find(name);
    return it == m_VirtualAxes.end() ? nullptr : it->second;
}

::ZORVirtualAxis& ZORVirtualInput::AxisCreatedIfMissing(const std::string& name) {
    auto it = m_VirtualAxes.find(name);
    if (it != m_VirtualAxes.end()) return *it->second;
    auto axis = std::make_shared<::ZORVirtualAxis>(name);
    // The map keeps its own shared pointer, so the returned reference outlives the local one and
    // stays valid until the axis is replaced or removed, unless others hold it.
    RegisterZORVirtualAxis(axis);
    return *axis;
}

::ZORVirtualButton& ZORVirtualInput::ButtonCreatedIfMissing(const std::string& name) {
    auto it = m_ZORVirtualButtons.find(name);
    if (it != m_ZORVirtualButtons.end()) return *it->second;
    // This constructor sets matchWithInputManager to true, so buttons created on demand are not
    // added to m_AlwaysUseVirtual.
    auto button = std::make_shared<::ZORVirtualButton>(name);
    // Cannot be refused as a duplicate, since the lookup above has just found the name free.
    RegisterZORVirtualButton(button);
    return *button;
}
