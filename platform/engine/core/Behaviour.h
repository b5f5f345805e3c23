// Behaviour: a component with an enabled flag and the full set of engine hooks, routines and delayed
// calls. Game and toolkit components derive from it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace Engine {

class Collider;

class Behaviour : public Component {
public:
    [[nodiscard]] bool IsEnabled() const override { return _enabled; }
    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const { return IsLive(); }
    [[nodiscard]] bool HasStarted() const { return _started; }

    // Routines. Starting one on an inactive behaviour logs an error and runs nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls by name, in scaled time. They belong to this behaviour: they run while it is
    // inactive, die with it, and cancelling by name touches only this behaviour's calls.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(const std::string& name) const;
    [[nodiscard]] bool IsInvoking() const;

protected:
    friend class Runtime;
    friend struct HookAccess;

    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

private:
    bool _enabled = true;
    bool _started = false;
    bool _startQueued = false;
};

} // namespace Engine
