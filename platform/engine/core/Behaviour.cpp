/*
 * Passes a behaviour's enabled changes, routines and delayed calls to the current Runtime. The
 * behaviour goes along as owner, so StopAllRoutines and CancelInvoke reach only its own entries;
 * StopRoutine needs just the handle.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    // The flag is stored first so that the refresh sees the new value. A behaviour with no object
    // yet, or already destroyed, only keeps the flag.
    if (_gameObject && !_destroyed)
        Runtime::Current().RefreshOne(*_gameObject);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    Runtime::Current().StopRoutine(handle);
}

void Behaviour::StopAllRoutines() {
    Runtime::Current().StopRoutines(*this);
}

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    Runtime::Current().AddInvoke(*this, name, delay, -1.0f, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    // A rate of zero or less becomes -1, the value Invoke passes, so the call is registered as a
    // single one.
    Runtime::Current().AddInvoke(*this, name, delay, rate > 0.0f ? rate : -1.0f, std::move(fn));
}

void Behaviour::CancelInvoke(const std::string& name) {
    Runtime::Current().CancelInvokes(*this, &name);
}
void Behaviour::CancelInvoke() {
    Runtime::Current().CancelInvokes(*this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& name) const {
    return Runtime::Current().HasInvokes(*this, &name);
}
bool Behaviour::IsInvoking() const {
    return Runtime::Current().HasInvokes(*this, nullptr);
}

} // namespace Engine
