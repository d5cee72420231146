/*
 * Forwards switching, routines and delayed calls to the current World and its scheduler, with this
 * behaviour as the host. Delayed calls are routines too: they wait, call a method looked up by
 * name, and carry an invoke mark that lets them be cancelled and queried apart from ordinary
 * routines. The queries here read that mark from the hosted entries in routines_.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Debug.h"

void Behaviour::SetEnabled(bool enabled) {
    World::current().SetEnabled(this, enabled);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return World::current().scheduler().Start(this, std::move(routine), std::string());
}

RoutineHandle Behaviour::StartRoutine(std::string_view name, Routine routine) {
    return World::current().scheduler().Start(this, std::move(routine), std::string(name));
}

RoutineHandle Behaviour::StartRoutine(std::string_view method, const MessageArg& arg) {
    const MethodInfo* m = type().FindMethod(method);
    // A method that is registered but isn't a routine fails in the same way as an unknown name: an
    // error is logged and an empty handle comes back.
    if (!m || !m->isRoutine) {
        Debug::LogError("Routine '" + std::string(method) + "' couldn't be started: " + type().name +
                        " has no routine of that name");
        return {};
    }
    return World::current().scheduler().Start(this, m->routine(this, arg), std::string(method));
}

void Behaviour::StopRoutine(std::string_view name) {
    World::current().scheduler().StopNamed(this, name);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    World::current().scheduler().Stop(handle.state());
}

void Behaviour::StopAllRoutines() {
    World::current().scheduler().StopAll(this, false);
}

namespace {
// The method name is taken by value because the coroutine outlives the caller's string view. It is
// looked up anew for each call, so a miss logs an error and a repeating call carries on. A delay
// of 2 with a rate of 0.5 calls at about 2, 2.5 and 3 seconds.
Routine InvokeLater(Behaviour* self, std::string method, float delay, float repeatRate, bool repeat) {
    co_await WaitForSeconds(delay);
    for (;;) {
        const MethodInfo* m = self->type().FindMethod(method);
        if (m) {
            m->call(self, {});
        } else {
            Debug::LogError("Trying to Invoke method: " + self->type().name + "." + method +
                            " couldn't be called.");
        }
        if (!repeat) co_return;
        co_await WaitForSeconds(repeatRate);
    }
}
}  // namespace

void Behaviour::Invoke(std::string_view method, float delay) {
    World::current().scheduler().Start(this, InvokeLater(this, std::string(method), delay, 0.0f, false),
                                       std::string(method), true);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    // The negated test refuses NaN along with zero and negative rates.
    if (!(repeatRate > 0.0f)) {
        Debug::LogError("InvokeRepeating: the repeat rate must be greater than 0");
        return;
    }
    World::current().scheduler().Start(this, InvokeLater(this, std::string(method), delay, repeatRate, true),
                                       std::string(method), true);
}

void Behaviour::CancelInvoke() {
    World::current().scheduler().StopInvokes(this, {}, true);
}

void Behaviour::CancelInvoke(std::string_view method) {
    World::current().scheduler().StopInvokes(this, method, false);
}

bool Behaviour::IsInvoking() const {
    return std::any_of(routines_.begin(), routines_.end(), [](auto& s) { return s->isInvoke; });
}

bool Behaviour::IsInvoking(std::string_view method) const {
    // A routine started under the same name doesn't count, since it lacks the invoke mark.
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](auto& s) { return s->isInvoke && s->name == method; });
}

REGISTER_COMPONENT(Behaviour, Component) {}
