// Component: a piece of behaviour or data attached to a GameObject. The engine calls its hooks; every
// such call is guarded so that an exception in one component is logged and the frame goes on.
#pragma once

#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"

#include <string>

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& GetGameObject() const { return *_gameObject; }
    [[nodiscard]] Transform& GetTransform() const;

    // The owning object's name, as the platform reports a component's name.
    [[nodiscard]] std::string Name() const override;
    // "Name (Full.Type.Name)", the text form log lines print.
    [[nodiscard]] std::string ToString() const;
    // The class's full name with namespaces joined by dots.
    [[nodiscard]] std::string TypeName() const;

    [[nodiscard]] const std::string& Tag() const;
    [[nodiscard]] bool CompareTag(const std::string& tag) const;

    // True while the component takes part in the frame: its object is active in the hierarchy and,
    // for behaviours, it is enabled.
    [[nodiscard]] bool IsLive() const { return _live; }
    [[nodiscard]] bool IsAwake() const { return _awoken; }

    // Enabled flag. Plain components are always enabled; behaviours override.
    [[nodiscard]] virtual bool IsEnabled() const { return true; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class Behaviour;

    GameObject* _gameObject = nullptr;
    std::uint64_t _serial = 0; // creation order across the whole run
    bool _awoken = false;
    bool _live = false;
    bool _destroyed = false;
    bool _pendingDestroy = false;
    std::uint8_t _frameHooks = FrameHooks::All; // the frame hooks the runtime calls on a behaviour
};

} // namespace Engine
