// Transforms: the engine's Euler convention, world poses through parents, and the names objects print.
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace Engine::Testing::Names {
// Checks rotations, parent and child poses and printed names on objects made under the engine
// fixture, plus which addresses count as web links. Expected vectors are worked out by hand and
// compared through Near, since rotations leave small rounding errors. Probe has no behaviour of
// its own and sits in nested namespaces so that its printed type name has several parts.
class Probe : public Engine::Behaviour {};
} // namespace Engine::Testing::Names

namespace {

using namespace Engine;

class TransformTest : public Testing::EngineFixture {};

bool Near(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    // All three components must be within eps. Angles are not wrapped, so 359.9999 is not near 0.
    return glm::all(glm::epsilonEqual(a, b, eps));
}

TEST_F(TransformTest, EulerAnglesRoundTripAndNormalise) {
    // The first angle stays within 90 degrees of level (350 is -10). Beyond that the same rotation
    // can be written with other angles, and the values read back need not match.
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {45, 270, 5}, {350, 10, 180}, {80, 190, 300}};
    GameObject* g = GameObject::Create("g");
    for (glm::vec3 e : cases) {
        g->GetTransform().SetEulerAngles(e);
        EXPECT_TRUE(Near(g->GetTransform().EulerAngles(), e)) << e.x << "," << e.y << "," << e.z;
    }
    g->GetTransform().SetEulerAngles({0, -90, 0});
    EXPECT_TRUE(Near(g->GetTransform().EulerAngles(), {0, 270, 0}));
}

TEST_F(TransformTest, RotationsApplyZThenXThenY) {
    GameObject* g = GameObject::Create("g");
    g->GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(g->GetTransform().Forward(), {1, 0, 0})); // +Z turns to +X
    // The order shows here: turning about Y first would take forward to +X, and the turn about X
    // would then leave it there.
    g->GetTransform().SetEulerAngles({90, 90, 0});
    // X first tips forward to -Y, then Y turns nothing more about the vertical.
    EXPECT_TRUE(Near(g->GetTransform().Forward(), {0, -1, 0}));
}

TEST_F(TransformTest, ChildrenFollowParentsAndReparentingKeepsTheWorldPose) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", true, &parent->GetTransform());
    child->GetTransform().SetLocalPosition({0, 0, 1});
    // The local offset of 1 along Z is doubled by the parent's scale, turned to +X by its 90
    // degrees, and added to 10, giving 12.
    EXPECT_TRUE(Near(child->GetTransform().Position(), {12, 0, 0}));
    // Without a parent the child's local values become its world values, so it takes over the
    // scale of 2. Going back under the parent must undo both the scale and the turn.
    child->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(Near(child->GetTransform().Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child->GetTransform().LocalScale(), {2, 2, 2}));
    child->GetTransform().SetParent(&parent->GetTransform());
    EXPECT_TRUE(Near(child->GetTransform().LocalPosition(), {0, 0, 1}));
    EXPECT_EQ(parent->GetTransform().ChildCount(), 1);
    EXPECT_EQ(parent->GetTransform().Find("child"), &child->GetTransform());
}

// The type name has dots in place of the C++ "::", and ToString puts the object's name before it.
TEST_F(TransformTest, ComponentsPrintTheirObjectAndFullTypeName) {
    auto* p = GameObject::Create("Probe Holder")->AddComponent<Testing::Names::Probe>();
    EXPECT_EQ(p->TypeName(), "Engine.Testing.Names.Probe");
    EXPECT_EQ(p->ToString(), "Probe Holder (Engine.Testing.Names.Probe)");
}

TEST_F(TransformTest, OnlyPlainWebLinksAreHandedToTheSystem) {
    struct Case {
        const char* url;
        // The scheme is matched without regard to case; a space or a missing host makes even an
        // https address fail.
        bool web;
    } cases[] = {{"https://example.org/privacy", true}, {"HTTP://example.org", true},
                 {"file:///etc/passwd", false},         {"https://a b", false},
                 {"javascript:alert(1)", false},        {"https://", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Application::IsWebLink(c.url), c.web) << c.url;
}

} // namespace
