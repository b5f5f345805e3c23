// GameObject: a named, tagged object on a layer, with a Transform and an ordered list of components.
// Objects are owned by the runtime; hold Ref<GameObject> to keep a reference past the current call.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an active object at the root of the scene being built, or of the active scene.
    static GameObject* Create(std::string name = "GameObject");
    // Creates an object whose active flag starts as given (inactive objects wake at first activation).
    static GameObject* Create(std::string name, bool active, Transform* parent = nullptr);

    ~GameObject() override;

    [[nodiscard]] std::string Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(const std::string& tag) const { return _tag == tag; }
    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() { return _transform; }
    [[nodiscard]] const Transform& GetTransform() const { return _transform; }
    [[nodiscard]] Scene* GetScene() const { return _scene; }

    template <class T, class... A> T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        owned->_frameHooks = FrameHooks::Of<T>();
        Attach(std::move(owned));
        return raw;
    }

    template <class T> [[nodiscard]] T* GetComponent() const {
        for (const auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }
    template <class T> bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Calls visit(T*) for each component GetComponents<T> would list, in the same order, without
    // making the list.
    template <class T, class Visit> void ForEachComponent(Visit&& visit) const {
        for (const auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    visit(t);
    }
    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        return out;
    }
    // Depth first in hierarchy order, this object first; inactive objects only when asked.
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject& g) {
            found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const GameObject& g) {
            for (T* t : g.GetComponents<T>())
                out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T> [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &_transform; t; t = t->Parent()) {
            const GameObject& g = t->GetGameObject();
            if (!includeInactive && !g.ActiveInHierarchy())
                continue;
            if (T* c = g.GetComponent<T>())
                return c;
        }
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    [[nodiscard]] bool IsPendingDestroy() const { return _pendingDestroy; }
    [[nodiscard]] std::uint64_t Serial() const { return _serial; }

private:
    friend class Runtime;
    friend class Transform;
    friend class SceneManager;
    GameObject(std::string name, Scene* scene);

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    // Visits this object and its descendants until the visitor returns false.
    template <class F> bool Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !ActiveInHierarchy())
            return true;
        if (!visit(*this))
            return false;
        for (const Transform* c : _transform.Children())
            if (!c->GetGameObject().Walk(includeInactive, visit))
                return false;
        return true;
    }

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _pendingDestroy = false;
    bool _destroyed = false;
    std::uint64_t _serial = 0;
    Scene* _scene = nullptr;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace Engine
