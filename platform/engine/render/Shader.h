// Shader property ids: each property name maps to one integer for the whole run, so materials, property
// blocks and the front end compare numbers rather than strings. Ids never change once handed out.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Shader {
public:
    // The id of a property name, made on first request. Names are case-sensitive, as shaders are.
    [[nodiscard]] static int PropertyToID(std::string_view name);
    // The name behind an id, or the empty text for an id never handed out.
    [[nodiscard]] static const std::string& PropertyName(int id);
};

} // namespace Engine
