// Process-wide sprite sizes (sprites are assets; they outlive any one runtime).
#include "engine/ui/SpriteTable.h"

#include <map>

namespace Engine {

namespace {
std::map<std::string, glm::vec2, std::less<>>& Sizes() {
    static std::map<std::string, glm::vec2, std::less<>> sizes;
    return sizes;
}
} // namespace

void SpriteTable::Register(std::string name, glm::vec2 pixelSize) {
    Sizes()[std::move(name)] = pixelSize;
}

std::optional<glm::vec2> SpriteTable::Size(std::string_view name) {
    const auto& sizes = Sizes();
    auto it = sizes.find(name);
    if (it == sizes.end())
        return std::nullopt;
    return it->second;
}

void SpriteTable::Clear() {
    Sizes().clear();
}

} // namespace Engine
