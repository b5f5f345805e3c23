/*
 * Returns the first active object with exactly this name, or null when none matches.
 */
#include "engine/core/Find.h"

namespace Engine {

GameObject* FindGameObject(std::string_view name) {
    for (const auto& o : Runtime::Current().Objects())
        if (o && o->ActiveInHierarchy() && o->Name() == name)
            return o.get();
    return nullptr;
}

} // namespace Engine
