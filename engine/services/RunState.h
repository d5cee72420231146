#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// The per-run state of the engine's services, in one table: Screen, Cursor,
// Culture, the quality and render settings, the component registries, the
// scene manager, the loaded resources and the open key-value store each keep
// their values in a slot of the current table instead of in a static.
//
// - Every Engine owns a table and makes it current for its lifetime, so a
//   fresh Engine is a fresh game: every service reads its defaults again.
// - A slot's value is made on first use and destroyed with its table, newest
//   first (a value may lean on the ones made before it).
// - Tables nest: when an inner engine's table goes, the outer one is current
//   again with its values untouched.
// - Without an engine the services share one table that lives as long as the
//   process (tools and the lower layers' own tests).
//
// A service declares its slot once, at namespace scope in its .cpp file:
//     const RunSlot<ScreenState> screenState;
//     ScreenState& State() { return *screenState; }
class RunState {
  public:
    // Makes this table current until it is destroyed.
    RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;
    ~RunState();

    static RunState& current();

    // The value in `slot`, made with T's default constructor on first use.
    template <class T>
    T& Get(std::size_t slot) {
        if (slot < values_.size() && values_[slot]) return *static_cast<T*>(values_[slot].get());
        // Made before it is stored: a constructor may itself use other slots.
        std::shared_ptr<void> value = std::make_shared<T>();
        return *static_cast<T*>(Store(slot, std::move(value)));
    }

    // A new slot number; each RunSlot takes one on first use.
    static std::size_t NewSlot();

  private:
    struct Process {};
    explicit RunState(Process);
    void* Store(std::size_t slot, std::shared_ptr<void> value);

    std::vector<std::shared_ptr<void>> values_;
    std::vector<std::size_t> madeOrder_;
    RunState* previous_ = nullptr;
    bool installed_ = false;
};

// A service's handle to its value in the current run's table. It takes its
// slot number on first use and is constant-initialised, so a service is safe
// to use from other libraries' start-up code.
template <class T>
class RunSlot {
  public:
    constexpr RunSlot() = default;
    RunSlot(const RunSlot&) = delete;
    RunSlot& operator=(const RunSlot&) = delete;

    T& operator*() const {
        if (slot_ == kUnassigned) slot_ = RunState::NewSlot();
        return RunState::current().template Get<T>(slot_);
    }
    T* operator->() const { return &**this; }

  private:
    static constexpr std::size_t kUnassigned = static_cast<std::size_t>(-1);
    mutable std::size_t slot_ = kUnassigned;
};
