/*
 * Tracks the current table with one pointer; each installed table remembers the one before it and
 * puts it back when destroyed.
 */
#include "engine/services/RunState.h"

namespace {
RunState* g_current = nullptr;
}  // namespace

// Leaves installed_ false, so the process table never changes g_current.
RunState::RunState(Process) {}

RunState::RunState() : previous_(g_current), installed_(true) {
    g_current = this;
}

RunState::~RunState() {
    // Newest first; a destructor that reaches for a slot again gets a fresh value, freed here too.
    while (!madeOrder_.empty()) {
        std::size_t slot = madeOrder_.back();
        // The slot leaves the list and is emptied before its value dies, so a destructor calling
        // Get finds it free.
        madeOrder_.pop_back();
        std::shared_ptr<void> value = std::move(values_[slot]);
        value.reset();
    }
    if (installed_ && g_current == this) g_current = previous_;
}

RunState& RunState::current() {
    if (g_current) return *g_current;
    static RunState process{Process{}};
    return process;
}

std::size_t RunState::NewSlot() {
    // Counted across all tables, so a slot number means the same service in each.
    static std::size_t count = 0;
    return count++;
}

void* RunState::Store(std::size_t slot, std::shared_ptr<void> value) {
    if (slot >= values_.size()) values_.resize(slot + 1);
    values_[slot] = std::move(value);
    madeOrder_.push_back(slot);
    return values_[slot].get();
}
