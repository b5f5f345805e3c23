// PropertySheet: the property values of a material or a property block, by shader property id.
// Colours are kept as vectors, so a colour set by one call reads back through the vector getter and the
// other way round, as shaders see them. Textures are asset names; the empty name means no texture.
#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

class PropertySheet {
public:
    enum class Kind { Float, Vector, Texture };

    void SetFloat(int id, float value);
    void SetVector(int id, glm::vec4 value);
    void SetTexture(int id, std::string textureName);

    // Null when the sheet holds no value of that kind under the id.
    [[nodiscard]] const float* FindFloat(int id) const;
    [[nodiscard]] const glm::vec4* FindVector(int id) const;
    [[nodiscard]] const std::string* FindTexture(int id) const;

    [[nodiscard]] bool Has(int id) const;
    [[nodiscard]] bool Has(int id, Kind kind) const;
    void Remove(int id);
    void Clear() { _entries.clear(); }
    [[nodiscard]] bool Empty() const { return _entries.empty(); }
    [[nodiscard]] std::size_t Count() const { return _entries.size(); }

    struct Entry {
        int id = 0;
        Kind kind = Kind::Float;
        float number = 0.0f;
        glm::vec4 vector{0.0f};
        std::string texture;
    };
    // In the order the properties were first set.
    [[nodiscard]] const std::vector<Entry>& Entries() const { return _entries; }

private:
    Entry& Slot(int id, Kind kind);
    [[nodiscard]] const Entry* Find(int id, Kind kind) const;

    // A handful of properties per material: a flat list beats a map here.
    std::vector<Entry> _entries;
};

} // namespace Engine
