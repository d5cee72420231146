/*
 * Keeps the pointer's lock mode, visibility and image in one shared state that setters write and
 * getters read.
 */
#include "engine/services/Cursor.h"

#include "engine/services/RunState.h"

namespace {

struct CursorState {
    CursorLockMode lock = CursorLockMode::None;
    bool visible = true;
    Texture2D* texture = nullptr;
    Vector2 hotspot;
    uint64_t version = 0;
};

const RunSlot<CursorState> runState;

CursorState& S() {
    return *runState;
}

}  // namespace

CursorLockMode Cursor::lockState() {
    return S().lock;
}
void Cursor::SetLockState(CursorLockMode mode) {
    S().lock = mode;
}
bool Cursor::visible() {
    return S().visible;
}
void Cursor::SetVisible(bool visible) {
    S().visible = visible;
}

// Setting the same texture again still raises the version.
void Cursor::SetCursor(Texture2D* texture, const Vector2& hotspot, CursorMode) {
    S().texture = texture;
    S().hotspot = hotspot;
    ++S().version;
}

Texture2D* Cursor::texture() {
    return S().texture;
}
const Vector2& Cursor::hotspot() {
    return S().hotspot;
}
uint64_t Cursor::imageVersion() {
    return S().version;
}

void Cursor::Reset() {
    // The counter outlives the reset and moves on, because restarting at 0 could repeat a number a
    // reader has already seen.
    uint64_t version = S().version;
    S() = CursorState{};
    S().version = version + 1;
}
