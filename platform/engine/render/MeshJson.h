// A mesh inside a data file: null for none, or a composite of primitive parts, each with its shape
// (by name), and optional offset, Euler rotation in degrees, scale, colour and material slot:
//
//     {"Name": "Bob", "Parts": [{"Shape": "Sphere", "Offset": [0, 0.2, 0], "Scale": [1, 0.4, 1],
//                                "Color": [0.3, 0.2, 0.1, 1]}]}
//
// Data files name meshes this way because the engine has no mesh files; blend shapes are not written.
#pragma once

#include "engine/core/Transform.h"
#include "engine/data/JsonCodec.h"
#include "engine/render/Mesh.h"
#include "engine/util/EnumNames.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

namespace MeshJsonDetail {

// Converts meshes to and from JSON. Reading checks each part in turn and carries a path down
// through the nested values, so an error names the exact element that failed; the finished parts
// then become a composite. Writing mirrors this with the same keys, so the two sides have to
// change together.
inline void ReadFloats(const OrderedJson& in, float* values, std::size_t count, const JsonPath& path) {
    // The count has to match exactly: a colour of three numbers is a mismatch, not a colour with
    // default alpha.
    if (!in.is_array() || in.size() != count)
        JsonDetail::Mismatch(path, "array of " + std::to_string(count) + " numbers", in);
    for (std::size_t i = 0; i < count; ++i)
        JsonCodec<float>::Read(in[i], values[i], JsonPath(path, i));
}

inline OrderedJson Floats(std::initializer_list<float> values) {
    OrderedJson out = OrderedJson::array();
    for (float v : values) {
        OrderedJson element;
        JsonCodec<float>::Write(element, v);
        out.push_back(std::move(element));
    }
    return out;
}

// Only "Shape" is required. Other absent keys leave MeshPart's defaults, such as scale 1 and slot
// 0, and unknown keys are ignored.
inline MeshPart ReadPart(const OrderedJson& in, const JsonPath& path) {
    if (!in.is_object())
        JsonDetail::Mismatch(path, "object", in);
    MeshPart part;
    auto shape = in.find("Shape");
    // A missing shape is an error, so a forgotten key does not quietly become the default cube.
    if (shape == in.end())
        throw JsonError(JsonPath(path, std::string_view("Shape")).ToString(), "missing");
    const JsonPath shapePath(path, std::string_view("Shape"));
    if (!shape->is_string())
        JsonDetail::Mismatch(shapePath, "primitive name", *shape);
    std::optional<PrimitiveType> type = EnumFromName<PrimitiveType>(shape->get<std::string>());
    if (!type)
        throw JsonError(shapePath.ToString(), "unknown primitive \"" + shape->get<std::string>() + "\"");
    part.shape = *type;
    // Passing the address of x fills all three components, which relies on glm::vec3 holding x, y
    // and z next to each other.
    if (auto it = in.find("Offset"); it != in.end())
        ReadFloats(*it, &part.offset.x, 3, JsonPath(path, std::string_view("Offset")));
    if (auto it = in.find("Rotation"); it != in.end()) {
        // The file holds three angles but the part a quaternion, so they are read into a temporary
        // and converted.
        glm::vec3 euler{0.0f};
        ReadFloats(*it, &euler.x, 3, JsonPath(path, std::string_view("Rotation")));
        part.rotation = Transform::FromEuler(euler);
    }
    if (auto it = in.find("Scale"); it != in.end())
        ReadFloats(*it, &part.scale.x, 3, JsonPath(path, std::string_view("Scale")));
    // Writes four floats starting at r, so Color has to keep r, g, b and a adjacent and in that
    // order.
    if (auto it = in.find("Color"); it != in.end())
        ReadFloats(*it, &part.color.r, 4, JsonPath(path, std::string_view("Color")));
    if (auto it = in.find("MaterialSlot"); it != in.end())
        JsonCodec<int>::Read(*it, part.materialSlot, JsonPath(path, std::string_view("MaterialSlot")));
    return part;
}

} // namespace MeshJsonDetail

// Handles shared mesh pointers, with JSON null standing for a null pointer. A primitive mesh that
// is written and read back returns as a separate composite with the same part, so IsPrimitive is
// then false.
template <> struct JsonCodec<std::shared_ptr<const Mesh>> {
    static void Write(OrderedJson& out, const std::shared_ptr<const Mesh>& mesh) {
        if (!mesh) {
            out = nullptr;
            return;
        }
        out = OrderedJson::object();
        out["Name"] = mesh->Name();
        OrderedJson parts = OrderedJson::array();
        for (const MeshPart& part : mesh->Parts()) {
            OrderedJson p = OrderedJson::object();
            // EnumNameView may find no name for a value outside the enum; "Cube" keeps the output
            // readable by ReadPart.
            p["Shape"] = std::string(EnumNameView(part.shape).value_or("Cube"));
            p["Offset"] = MeshJsonDetail::Floats({part.offset.x, part.offset.y, part.offset.z});
            // ToEuler here pairs with FromEuler in ReadPart, so both have to use the same angle
            // convention for a rotation to survive.
            const glm::vec3 euler = Transform::ToEuler(part.rotation);
            p["Rotation"] = MeshJsonDetail::Floats({euler.x, euler.y, euler.z});
            p["Scale"] = MeshJsonDetail::Floats({part.scale.x, part.scale.y, part.scale.z});
            p["Color"] = MeshJsonDetail::Floats({part.color.r, part.color.g, part.color.b, part.color.a});
            p["MaterialSlot"] = part.materialSlot;
            parts.push_back(std::move(p));
        }
        out["Parts"] = std::move(parts);
    }
    static void Read(const OrderedJson& in, std::shared_ptr<const Mesh>& mesh, const JsonPath& path) {
        if (in.is_null()) {
            mesh = nullptr;
            return;
        }
        if (!in.is_object())
            JsonDetail::Mismatch(path, "mesh object or null", in);
        // Stays empty when the file gives no name, which is not an error.
        std::string name;
        if (auto it = in.find("Name"); it != in.end())
            JsonCodec<std::string>::Read(*it, name, JsonPath(path, std::string_view("Name")));
        auto parts = in.find("Parts");
        const JsonPath partsPath(path, std::string_view("Parts"));
        // A missing key, a value that is not an array and an empty array all fail alike; a file
        // that wants no mesh uses null for the whole value.
        if (parts == in.end() || !parts->is_array() || parts->empty())
            throw JsonError(partsPath.ToString(), "a mesh needs at least one part");
        // Parts gather in a local list and the caller's pointer is assigned last, so an exception
        // from a bad part leaves the previous mesh in place.
        std::vector<MeshPart> read;
        // The index goes into the path, so a fault in the third part is reported under index 2 of
        // "Parts".
        for (std::size_t i = 0; i < parts->size(); ++i)
            read.push_back(MeshJsonDetail::ReadPart((*parts)[i], JsonPath(partsPath, i)));
        mesh = Mesh::Composite(std::move(name), std::move(read));
    }
};

} // namespace Engine
