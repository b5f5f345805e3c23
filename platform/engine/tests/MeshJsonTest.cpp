// Meshes in data files: a composite written out reads back part for part, null stays none, and a part
// without a known shape is refused naming where it stands.
#include "engine/data/Json.h"
#include "engine/render/MeshJson.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

using namespace Engine;

namespace {

using MeshHandle = std::shared_ptr<const Mesh>;

TEST(MeshJsonTest, ACompositeRoundTripsAndNullIsNone) {
    MeshPart cap;
    cap.shape = PrimitiveType::Cylinder;
    cap.offset = {0.0f, 0.4f, 0.1f};
    cap.rotation = Transform::FromEuler({0.0f, 0.0f, 90.0f});
    cap.scale = {0.5f, 0.1f, 0.5f};
    cap.color = {0.2f, 0.3f, 0.4f, 1.0f};
    cap.materialSlot = 1;
    // The first part keeps its defaults, so finding the cap at index 1 shows that part order
    // survives the trip.
    const MeshHandle mesh = Mesh::Composite("Cap", {MeshPart{}, cap});

    const auto back = Json::FromText<MeshHandle>(Json::ToText(mesh));
    // The null and size checks are ASSERTs because the lines after them dereference back and index
    // part 1.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name(), "Cap");
    ASSERT_EQ(back->Parts().size(), 2u);
    const MeshPart& read = back->Parts()[1];
    EXPECT_EQ(read.shape, PrimitiveType::Cylinder);
    EXPECT_EQ(read.offset, cap.offset);
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared with 1, with room for rounding.
    EXPECT_NEAR(std::abs(glm::dot(read.rotation, cap.rotation)), 1.0f, 1e-5f);
    EXPECT_EQ(read.scale, cap.scale);
    EXPECT_EQ(read.color, cap.color);
    EXPECT_EQ(read.materialSlot, 1);

    EXPECT_EQ(Json::ToText(MeshHandle{}), "null");
    EXPECT_EQ(Json::FromText<MeshHandle>("null"), nullptr);
}

TEST(MeshJsonTest, BadPartsNameTheirPlace) {
    // Turns the outcome into a string, so one comparison checks both that a JsonError was thrown
    // and what it says.
    const auto fault = [](std::string_view text) {
        try {
            (void)Json::FromText<MeshHandle>(text);
        } catch (const JsonError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(fault(R"({"Parts": []})"), "Parts: a mesh needs at least one part");
    // The Offset is well formed, so the missing Shape is what gets reported, with the zero-based
    // index of its part.
    EXPECT_EQ(fault(R"({"Parts": [{"Offset": [0, 0, 0]}]})"), "Parts[0].Shape: missing");
    // A wrong length is reported like a wrong type: two numbers where three belong still read "got
    // array".
    EXPECT_EQ(fault(R"({"Parts": [{"Shape": "Cube", "Scale": [1, 2]}]})"),
              "Parts[0].Scale: expected array of 3 numbers, got array");
}

} // namespace
