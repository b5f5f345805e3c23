// SpriteTable: the pixel size of every sprite by name, filled when sprites are loaded (tests register
// their own). Images ask it for their native size.
#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class SpriteTable {
public:
    static void Register(std::string name, glm::vec2 pixelSize);
    [[nodiscard]] static std::optional<glm::vec2> Size(std::string_view name);
    static void Clear();
};

} // namespace Engine
