/*
 * Keeps one process-wide map from template name to builder, made on first use. Names match by
 * exact case, unlike scene names, and std::less<> lets a string_view be looked up without a
 * temporary string.
 */
#include "engine/core/Templates.h"

#include <map>

namespace Engine {

namespace {
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}
} // namespace

void Templates::Register(const std::string& name, Builder builder) {
    Registry()[name] = std::move(builder);
}

bool Templates::Exists(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

// Map nodes do not move, so the pointer survives later registrations.
const Templates::Builder* Templates::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> out;
    for (const auto& [name, _] : Registry())
        out.push_back(name);
    return out;
}

} // namespace Engine
