/*
 * Keeps an object's active flag, scene and component list. Each change is stored first and then
 * reported to the current Runtime, which therefore works from the new state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"

namespace Engine {

GameObject::GameObject(std::string name, Scene* scene)
    : _name(std::move(name)), _scene(scene), _transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    return Create(std::move(name), true, nullptr);
}

GameObject* GameObject::Create(std::string name, bool active, Transform* parent) {
    return Runtime::Current().NewObject(std::move(name), active, parent);
}

bool GameObject::ActiveInHierarchy() const {
    // One inactive ancestor is enough to make the object inactive, whatever its own flag says.
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (!t->GetGameObject()._activeSelf)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed)
        return;
    _activeSelf = active;
    Runtime::Current().Refresh(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Taken before the move; the component stays at the same address once the list owns it.
    Component& c = *component;
    _components.push_back(std::move(component));
    Runtime::Current().RegisterComponent(*this, c);
}

void GameObject::OnParentChanged() {
    // An object moved to the root has no parent to copy from and keeps its scene.
    if (Transform* p = _transform.Parent())
        _scene = p->GetGameObject()._scene;
    if (!_destroyed)
        Runtime::Current().Refresh(*this);
}

} // namespace Engine
