// Mesh: what a renderer draws, described for the front end rather than as vertices. A mesh is one
// primitive shape or a composite: a list of primitive parts, each with a local offset, rotation, scale
// and colour (an aeroplane body, a seat with a back). Blend shapes move and stretch parts by weight, so
// a skinned renderer can lengthen a model without vertex data: a part's offset and scale change by the
// shape's delta times weight / 100, weights being in the usual 0-100 range (larger ones extrapolate).
#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

constexpr auto EnumEntries(PrimitiveType) {
    return std::array{std::pair{PrimitiveType::Sphere, std::string_view{"Sphere"}},
                      std::pair{PrimitiveType::Capsule, std::string_view{"Capsule"}},
                      std::pair{PrimitiveType::Cylinder, std::string_view{"Cylinder"}},
                      std::pair{PrimitiveType::Cube, std::string_view{"Cube"}},
                      std::pair{PrimitiveType::Plane, std::string_view{"Plane"}},
                      std::pair{PrimitiveType::Quad, std::string_view{"Quad"}}};
}

struct MeshPart {
    PrimitiveType shape = PrimitiveType::Cube;
    glm::vec3 offset{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    // Multiplies the material colour, so one material can paint parts in different shades.
    Engine::Color color = Engine::Color::White();
    // The renderer's material slot this part is drawn with.
    int materialSlot = 0;
};

struct BlendShapeDelta {
    int part = 0;
    glm::vec3 offset{0.0f}; // at weight 100
    glm::vec3 scale{0.0f};  // added to the part's scale at weight 100
};

struct BlendShape {
    std::string name;
    std::vector<BlendShapeDelta> deltas;
};

class Mesh {
public:
    Mesh(std::string name, std::vector<MeshPart> parts, std::vector<BlendShape> blendShapes = {});

    // The shared single-part mesh of a primitive ("Cube", "Sphere", ...): unit size, centred on the origin
    // (a plane is 10 x 10 on XZ, a quad 1 x 1 on XY facing -Z, as the usual engine builds them).
    [[nodiscard]] static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
    [[nodiscard]] static std::shared_ptr<const Mesh> Composite(std::string name, std::vector<MeshPart> parts,
                                                               std::vector<BlendShape> blendShapes = {});

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool IsPrimitive() const { return _parts.size() == 1 && _primitive; }
    [[nodiscard]] const std::vector<MeshPart>& Parts() const { return _parts; }
    [[nodiscard]] const std::vector<BlendShape>& BlendShapes() const { return _blendShapes; }
    [[nodiscard]] int BlendShapeCount() const { return static_cast<int>(_blendShapes.size()); }
    // -1 when the mesh has no shape of that name.
    [[nodiscard]] int GetBlendShapeIndex(std::string_view name) const;

    // The parts as the given weights leave them (weights beyond the shape count are ignored).
    [[nodiscard]] std::vector<MeshPart> PartsAt(const std::vector<float>& weights) const;
    // The same into the caller's list, which a renderer keeps from frame to frame.
    void PartsAt(const std::vector<float>& weights, std::vector<MeshPart>& out) const;

private:
    std::string _name;
    std::vector<MeshPart> _parts;
    std::vector<BlendShape> _blendShapes;
    bool _primitive = false;
};

} // namespace Engine
