#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// A component that can be switched on and off, and that hosts routines and
// delayed calls.
class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const override;

    // Runs the routine's first step at once, up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    // Starts the registered routine method `method` of this behaviour by name.
    RoutineHandle StartRoutine(std::string_view method, const MessageArg& arg = {});
    // Runs `routine` under a name so that StopRoutine(name) can stop it.
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    // Stops every running instance started under this name.
    void StopRoutine(std::string_view name);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Routines this behaviour hosts (running or waiting).
    const std::vector<std::shared_ptr<RoutineState>>& routines() const { return routines_; }

  private:
    friend class World;
    friend class Scheduler;
    bool enabled_ = true;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};
