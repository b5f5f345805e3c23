// Finding a demo scene's objects by the names its builder gives them, hidden ones included, as the
// end-to-end tests of the demo scenes do.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace E2e {

// The first object of that name in the current runtime; a test that names a missing one fails at once.
inline Engine::GameObject& FindNamed(std::string_view name) {
    for (const auto& object : Engine::Runtime::Current().Objects())
        if (object && object->Name() == name)
            return *object;
    ADD_FAILURE() << "no object named " << name;
    std::abort();
}

} // namespace E2e
