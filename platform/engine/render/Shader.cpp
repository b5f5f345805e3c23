// Process-wide property name table: ids start at 1 so that 0 can mean "no property" to callers.
#include "engine/render/Shader.h"

#include <unordered_map>
#include <vector>

namespace Engine {

namespace {
struct PropertyTable {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names{std::string()};
};

PropertyTable& Table() {
    static PropertyTable table;
    return table;
}
} // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyTable& t = Table();
    std::string key(name);
    auto it = t.ids.find(key);
    if (it != t.ids.end())
        return it->second;
    const int id = static_cast<int>(t.names.size());
    t.names.push_back(key);
    t.ids.emplace(std::move(key), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    const PropertyTable& t = Table();
    if (id <= 0 || id >= static_cast<int>(t.names.size()))
        return t.names[0];
    return t.names[static_cast<std::size_t>(id)];
}

} // namespace Engine
