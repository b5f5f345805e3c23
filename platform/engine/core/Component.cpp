/*
 * Answers a component's questions about its owner by asking the GameObject. Name and ToString also
 * work before attachment; the transform and tag calls dereference the owner and need one.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/util/TypeName.h"

#include <typeinfo>

namespace Engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

std::string Component::Name() const {
    return _gameObject ? _gameObject->Name() : std::string();
}

std::string Component::TypeName() const {
    // Dereferencing makes typeid report the most derived class.
    return TypeNameOf(typeid(*this));
}

std::string Component::ToString() const {
    return Name() + " (" + TypeName() + ")";
}

const std::string& Component::Tag() const {
    return _gameObject->Tag();
}

bool Component::CompareTag(const std::string& tag) const {
    return _gameObject->CompareTag(tag);
}

} // namespace Engine
