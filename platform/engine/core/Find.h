// Lookup by type across every loaded object, in creation order. Subclasses count; inactive objects
// only when asked.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <vector>

namespace Engine {

// Stops at the first match: objects in runtime order, then components in the order they were
// added. Null when nothing matches.
template <class T> [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& o : Runtime::Current().Objects()) {
        // The list can hold empty entries, so the null test must come before the activity test.
        if (!o || (!includeInactive && !o->ActiveInHierarchy()))
            continue;
        for (const auto& c : o->Components()) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
    }
    return nullptr;
}

// An object with two matching components contributes both. The pointers are not owned; the vector
// is empty when nothing matches.
template <class T> [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& o : Runtime::Current().Objects()) {
        if (!o || (!includeInactive && !o->ActiveInHierarchy()))
            continue;
        for (const auto& c : o->Components())
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
    }
    return out;
}

[[nodiscard]] GameObject* FindGameObject(std::string_view name);

} // namespace Engine
