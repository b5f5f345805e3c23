// Primitive and composite meshes, and the blend-shape evaluation the front end draws from.
#include "engine/render/Mesh.h"

#include "engine/util/EnumNames.h"

#include <algorithm>

namespace Engine {

// Builds meshes out of primitive parts and works out how blend-shape weights move and stretch
// those parts. Primitives come from one shared table, while composites are made anew on each call.
// Evaluation works on a copy of the parts, so a mesh shared by several renderers is never changed
// by their weights.
Mesh::Mesh(std::string name, std::vector<MeshPart> parts, std::vector<BlendShape> blendShapes)
    : _name(std::move(name)), _parts(std::move(parts)), _blendShapes(std::move(blendShapes)) {}

// The table is built on the first call, and later calls return the same mesh objects.
std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    static const auto meshes = [] {
        std::array<std::shared_ptr<Mesh>, 6> all;
        for (PrimitiveType t : EnumValues<PrimitiveType>()) {
            MeshPart part;
            part.shape = t;
            auto m = std::make_shared<Mesh>(EnumName(t), std::vector<MeshPart>{part});
            // Set only here, so a composite with a single part still answers false to IsPrimitive.
            m->_primitive = true;
            // The enum value is the index, so the array size has to grow with PrimitiveType.
            all[static_cast<std::size_t>(t)] = std::move(m);
        }
        return all;
    }();
    const auto index = static_cast<std::size_t>(type);
    // A value cast from outside the enum's range gets the cube instead of reading past the table.
    return index < meshes.size() ? meshes[index] : meshes[static_cast<std::size_t>(PrimitiveType::Cube)];
}

std::shared_ptr<const Mesh> Mesh::Composite(std::string name, std::vector<MeshPart> parts,
                                            std::vector<BlendShape> blendShapes) {
    return std::make_shared<Mesh>(std::move(name), std::move(parts), std::move(blendShapes));
}

// With duplicate names the first one wins.
int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _blendShapes.size(); ++i)
        if (_blendShapes[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::vector<MeshPart> Mesh::PartsAt(const std::vector<float>& weights) const {
    std::vector<MeshPart> parts;
    PartsAt(weights, parts);
    return parts;
}

void Mesh::PartsAt(const std::vector<float>& weights, std::vector<MeshPart>& parts) const {
    // Starting again from the base parts keeps deltas from piling up between calls, and assign
    // reuses the list's capacity.
    parts.assign(_parts.begin(), _parts.end());
    const std::size_t shapes = std::min(weights.size(), _blendShapes.size());
    for (std::size_t s = 0; s < shapes; ++s) {
        const float t = weights[s] / 100.0f;
        if (t == 0.0f)
            continue;
        for (const BlendShapeDelta& d : _blendShapes[s].deltas) {
            // A delta naming a part the mesh does not have is skipped, which keeps the index below
            // in range.
            if (d.part < 0 || d.part >= static_cast<int>(parts.size()))
                continue;
            MeshPart& p = parts[static_cast<std::size_t>(d.part)];
            // Shapes add up: a part of scale 1 with a scale delta of 2 ends at 2 for weight 50 and
            // at 4 for weight 150.
            p.offset += d.offset * t;
            p.scale += d.scale * t;
        }
    }
}

} // namespace Engine
